// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact calculation of a formula under the limits of one command, in the
// default or the stepwise schedule, for the differential checks.
#include <string>
#include <string_view>

#include "approx/real_functions.h"
#include "exact/exact_calculation.h"
#include "reader/reader.h"
#include "tree/command.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"
#include "tree/tree_format.h"

namespace vorn::testing {

// The outcome of the exact calculation of a formula: the result in the tree
// format, or the message of the limit that stopped it ("" when the formula
// does not read). rand() starts from the same state each time.
struct TOutcome {
    std::string Line;
    std::string Abandoned;
};

inline TOutcome ExactOutcome(std::string_view text, bool stepwise,
                             std::uint64_t workLimit = 20'000'000,
                             std::size_t nodeLimit = CommandNodeLimit) {
    TOutcome outcome;
    outcome.Abandoned = GuardCommand(
        [&](TCommand& command) {
            restartRandom(command);
            command.Schedule.Stepwise = stepwise;
            PNode formula = ReadFormula(text);
            if (formula == nullptr) return;
            PNode result = ExactCalculation(command, formula);
            outcome.Line = TreeLine(result);
            FreeTree(result);
            FreeTree(formula);
        },
        nodeLimit,
        workLimit);
    return outcome;
}

// The result in the tree format, or "" when the formula does not read or the
// limits stop the calculation.
inline std::string ExactResult(std::string_view text, bool stepwise,
                               std::uint64_t workLimit = 20'000'000,
                               std::size_t nodeLimit = CommandNodeLimit) {
    TOutcome outcome = ExactOutcome(text, stepwise, workLimit, nodeLimit);
    return outcome.Abandoned.empty() ? outcome.Line : std::string();
}

} // namespace vorn::testing
