// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cofactor of a factor in a product chain.
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// When the product chain p has a factor equal to x (SameTree), searched down
// its left spine (each node's second child, then its first), returns a new
// copy of p without that factor; otherwise nil. p is left as it was.
PNode Cofactor(TCommand& command, const TNode* x, PNode p);

} // namespace vorn
