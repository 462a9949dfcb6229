// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Multiplying out products over sums and powers over products and sums.
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// One walk, at most one rewrite per node, child 0 tried before child 1:
// (a ± b) · O -> a · O ± b · O', O · (a ± b) -> O' · a ± O · b,
// (a ·/ b) ^ O -> a ^ O ·/ b ^ O', O ^ (a ± b) -> O' ^ a ·/ O ^ b, O' being a
// copy of O. Returns the number of rewrites.
int Distribute(TCommand& command, PNode t);

// The next call of Distribute on a tree that only Distribute and
// DistributeAgain have changed since the first Distribute: the same rewrites,
// without a visit to the subtrees that the call before found at rest. Running
// Distribute to rest takes one Distribute and then DistributeAgain.
int DistributeAgain(TCommand& command, PNode t);

// Whether Distribute would rewrite a node of t, there or once
// UnfoldIntegerPowers has written the integer powers of sums in t as
// products.
bool MayDistribute(const TNode* t);

} // namespace vorn
