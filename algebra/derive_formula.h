// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The derivative command ("Dériver"): the derivative of the formula in its
// unknown, by the rules of sums, products, quotients, powers and functions,
// simplified by the exact calculation.
#include <string>

#include "exact/calculation_steps.h"
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

struct TDerivation {
    bool Done = false;
    // Why not, in French (UTF-8): "Pas de dérivée d'une égalité.",
    // "Précisez l'inconnue : --derive=NOM.", "Fonction sans dérivée connue : f."
    std::string Message;
};

// The root of the formula becomes in place the equation d/dx(formula) =
// result, x the unknown (the name given, in UTF-8 as the user typed it, else
// as ChooseUnknown chooses it)
// and result the derivative after the exact calculation. A formula refused
// is left as it was, with the reason: a relation first, then an unknown that
// cannot be chosen, then the first call, in reading order, that holds the
// unknown and has no known derivative. With steps, the rules applied, one
// step for each run of the same rule, then the steps of the exact calculation.
TDerivation DeriveFormula(TCommand& command, PNode formula, const std::string& given,
                          TCalculationSteps* steps = nullptr);

// The derivative of the formula in the unknown before the exact calculation,
// a new tree; the formula is not touched and has passed DeriveFormula's checks.
PNode DeriveTree(PNode formula, const TText& unknown);

} // namespace vorn
