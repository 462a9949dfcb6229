// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How large a product grows while the passes multiply it out, to know at once
// that they would run out of nodes.
#include <cstdint>

#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// The nodes of the product of polynomial factors n once the passes have
// unfolded its powers and multiplied it out in full, before they collect
// anything (a lower bound, saturated at 2^62): every term a product of
// leaves, 2·leaves - 1 nodes at least.
std::uint64_t MultipliedOutNodes(TCommand& command, const TNode* n);

// Whether the passes, multiplying out the product n with the command's nodes
// and work left, surely reach the node cap before the work cap: the product
// multiplied out needs twice the nodes left, and the work left is at least
// twice a bound of what reaching the cap costs them (1.9 steps a node, each
// costing one more for every 65,536 nodes live; measured: 1.3 to 1.9 on
// products and powers of sums, with 100,000 and 1,000,000 nodes left).
bool PassesRunOutOfNodes(TCommand& command, const TNode* n);

} // namespace vorn
