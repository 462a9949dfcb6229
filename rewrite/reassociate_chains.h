// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Left-leaning chains of sums and products.
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// One walk, at most one rule per node: L + (a ± b) -> (L + a) ± b,
// L · (a ·/ b) -> (L · a) ·/ b, L - (a - b) -> (L - a) + b,
// L - (a + b) -> (L - a) - b (likewise for / and ·), (a^b)^R -> a^(b·R).
// Returns the number of rules that fired.
int ReassociateChains(TCommand& command, PNode t);

// The tree that calling ReassociateChains until it returns 0 leaves (the left
// comb of every chain), in one children-first walk. Returns the number of
// rules that fired, 0 exactly when the tree is unchanged.
int ReassociateChainsToRest(TCommand& command, PNode t);

} // namespace vorn
