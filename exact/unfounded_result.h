#pragma once
// The exact calculation's last check of its result: an error that the passes
// made and then dropped leaves a clean value with no ground (1/0-1/0 = 0,
// 0*(1/0) = 0, (1/0)/(1/0) = 1); such a result becomes the error leaf alone.
#include <cstdint>

#include "tree/node.h"

namespace vorn {

// True when the tree holds an nkError leaf anywhere.
bool HoldsErrorLeaf(const TNode* tree);

// The result of the formula's calculation becomes the error leaf alone, at the
// same address, when an error leaf was made during it (ErrorLeavesMade() has
// moved past errorsBefore) and the result holds none any more.
void RefuseUnfoundedResult(PNode result, std::uint64_t errorsBefore);

} // namespace vorn
