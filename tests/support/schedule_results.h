// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact calculation of a formula under the limits of one command, in the
// default or the stepwise schedule, for the differential checks.
#include <string>
#include <string_view>

#include "approx/real_functions.h"
#include "exact/exact_calculation.h"
#include "reader/reader.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"
#include "tree/tree_format.h"

namespace vorn::testing {

// The result in the tree format, or "" when the formula does not read or the
// limits stop the calculation. rand() starts from the same state each time.
inline std::string ExactResult(std::string_view text, bool stepwise,
                               std::uint64_t workLimit = 20'000'000,
                               std::size_t nodeLimit = CommandNodeLimit) {
    std::string line;
    SetStepwiseSchedule(stepwise);
    restartRandom();
    std::string abandoned = GuardCommand(
        [&] {
            PNode formula = ReadFormula(text);
            if (formula == nullptr) return;
            PNode result = ExactCalculation(formula);
            line = TreeLine(result);
            FreeTree(result);
            FreeTree(formula);
        },
        nodeLimit,
        workLimit);
    SetStepwiseSchedule(false);
    return abandoned.empty() ? line : std::string();
}

} // namespace vorn::testing
