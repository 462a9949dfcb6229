// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebra/solve_command.h"

#include "tree/ansi.h"
#include "tree/node_store.h"

namespace vorn {

// Solves the formula, then puts the statement in the place of its root. An unknown that cannot be
// written in the ANSI code page is treated as not given, which leaves the choice to ChooseUnknown.
// A refusal returns before the formula or the steps are touched.
TSolveOutcome SolveFormula(TCommand& command, PNode formula, const std::string& unknown,
                           TCalculationSteps* steps) {
    TSolveOutcome outcome;
    if (formula == nullptr) return outcome;
    std::string given;
    char32_t refused;
    if (!FormulaToAnsi(unknown, given, refused)) given.clear();
    TSolveResult result = SolveEquation(command, formula, given, steps != nullptr);
    outcome.Refusal = result.Refusal;
    outcome.Unknown = result.Unknown;
    if (result.Refusal != TSolveRefusal::None) {
        outcome.Message = SolveRefusalText(result.Refusal, result.Unknown);
        return outcome;
    }
    if (steps != nullptr) {
        steps->Steps.clear();
        // The steps are made before ReplaceNode, while formula still holds the equation as typed.
        steps->Steps.push_back(MakeStep(FormulaStepName, formula));
        for (TCalculationStep& s : result.Steps)
            steps->Steps.push_back(std::move(s));
        steps->Steps.push_back(MakeStep(RootsStepName, result.Statement));
    }
    ReplaceNode(formula, result.Statement);
    outcome.Solved = true;
    return outcome;
}

} // namespace vorn
