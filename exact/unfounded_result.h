// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact calculation's last check of its result. A clean value has no
// ground when an error that the passes made was dropped later (1/0-1/0 = 0,
// 0*(1/0) = 0, (1/0)/(1/0) = 1), or when the formula divides by an expression
// that is zero (0/(a-a) = 0, (x-x)/(x-x) = 1); it becomes the error leaf alone.
#include <cstdint>

#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// True when the tree holds an nkError leaf anywhere.
bool HoldsErrorLeaf(const TNode* tree);

// The result of the formula's calculation becomes the error leaf alone, at the
// same address, when it holds no error leaf although one was made during the
// calculation (ErrorLeavesMade() has moved past errorsBefore) or one of the
// formula's divisors is zero.
void RefuseUnfoundedResult(TCommand& command, PNode formula, PNode result,
                           std::uint64_t errorsBefore);

} // namespace vorn
