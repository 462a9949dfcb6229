// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree/work_limit.h"

#include <limits>

namespace vorn {
// Initial values: nothing done, the largest limit the type holds, one per step.
std::uint64_t WorkDone = 0;
std::uint64_t WorkLimit = std::numeric_limits<std::uint64_t>::max();
std::uint64_t StepCost = 1;
std::size_t StepCostBase = 0;
} // namespace vorn
