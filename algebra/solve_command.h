// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solving command ("Résoudre") on the formula shown, for the window and
// the command line alike.
#include <string>

#include "algebra/solve_equation.h"
#include "exact/calculation_steps.h"
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

struct TSolveOutcome {
    bool Solved = false; // the root is now equation ⇔ solutions
    TSolveRefusal Refusal = TSolveRefusal::None;
    std::string Message; // when not solved: French, "Degré trop élevé."
    std::string Unknown; // the unknown solved for (Windows-1252), when one was chosen
};

// The name of the last step.
inline constexpr std::string_view RootsStepName = "Racines";

// Turns the formula's root in place into equation ⇔ solutions, solved for the
// name given (UTF-8; empty: ChooseUnknown's choice). When not solved the formula
// stays as it was. With steps, they are the formula, what a student writes,
// and the solutions last. Runs under GuardCommand, as every command.
TSolveOutcome SolveFormula(TCommand& command, PNode formula, const std::string& unknown = "",
                           TCalculationSteps* steps = nullptr);

} // namespace vorn
