// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Factoriser": the formula set against its factored form over the integers,
// formula = result, as "Calcul exact" sets it against its exact result.
//
// The result has the formula's value. As a rational function of its atoms
// (algebra/rational_function.h) its numerator and denominator have no common
// factor, each is the product of its numeric content and of polynomials
// irreducible over the integers, equal factors gathered as powers: x^2-5*x+6
// = (x-3)*(x-2), (x^2-1)/(x-1) = x+1, x/2+1/3 = (3*x+2)/6. The first term of
// each factor, as vorn writes it, has a positive coefficient; the content
// (which may hold i or rac(k)) is the first factor. The factors follow by
// increasing degree, then fewer terms, then by their terms from the highest
// (the atoms in the byte order of their texts, a smaller coefficient first):
// (x-1)*(x+1)*(x^2+1), 2*x^2*y*(x+2*y).
// A single integer is set against its prime factors (360 = 2^3*3^2*5), any
// other number against its reduced fraction.
#include <string_view>

#include "exact/calculation_steps.h"
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// What the command did; a limit reached ("Plus de mémoire.", "Calcul trop
// long.") is the caller's GuardCommand's message, as for CalculateFormula.
enum class TFactorOutcome {
    // The root is formula = factored form; or formula = the exact
    // calculation's result when the formula divides by zero (1/(x-x) = ERREUR)
    // or holds an error (sin(1/0)).
    Done,
    Unchanged, // nothing done: no formula, or an equation or approximation
    // A number of the factored form would pass IntegerLimit: the root is
    // formula = the exact calculation's result, and the user is told
    // CoefficientsTooLargeMessage (the window in its status line, the command
    // line on standard error with status 1).
    TooLarge,
};

inline constexpr std::string_view CoefficientsTooLargeMessage =
    "coefficients trop grands pour la factorisation.";

// The step names beyond those of the exact calculation (CommonDenominatorStepName).
inline constexpr std::string_view CommonFactorsStepName = "Facteurs communs simplifiés";
inline constexpr std::string_view FactorisationStepName = "Factorisation";

// Turns the formula's root in place into formula = result (the root keeps its
// address), as CalculateFormula does, and fills the steps when asked: the
// formula, the fraction over one denominator, the common factors cancelled,
// the factored form. Runs within the limits of the caller's GuardCommand
// (exhausted memory, "Calcul trop long." end the command as for the exact
// calculation); the caller then shows the root.
TFactorOutcome FactorFormula(TCommand& command, PNode formula, TCalculationSteps* steps = nullptr);

} // namespace vorn
