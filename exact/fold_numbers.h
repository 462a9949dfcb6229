// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number folding: the pass of the exact calculation that computes with numbers.
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// One walk over the tree, children first: folds integer sums, differences,
// products and powers, removes neutral and absorbing 0 and 1, moves minus
// signs into differences and numerators, reduces integer fractions, computes
// with Gaussian integers, turns reals into fractions and evaluates function
// calls exactly. Rewrites in place (root keeps its address) and returns the
// number of counted rewrites; a division by zero drops the count of its subtree.
int FoldNumbers(TCommand& command, PNode root);

} // namespace vorn
