// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Structural equality of two subtrees.
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// True when a and b have the same kinds, counts, integer values, names and
// function names all the way down (operand order included). Both non-nil.
bool SameTree(TCommand& command, const TNode* a, const TNode* b);

} // namespace vorn
