// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact calculation command on the formula shown.
#include "exact/calculation_observer.h"
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// Turns the formula's root in place into the equation formula = result: a
// single integer is set against its prime factorisation, anything else
// against its exact calculation. Returns false, doing nothing, when the
// formula is nil, an equation, an approximation or a solution. The caller then shows the
// root.
bool CalculateFormula(TCommand& command, PNode formula);
// The same, telling the observer (when not nil) of every pass call that
// changed the result, the factorisation of an integer being one.
bool CalculateFormula(TCommand& command, PNode formula, TCalculationObserver* observer);

// The root record becomes the equation formula = right and keeps its
// address: its own children are freed, a copy of the formula is the left
// side, right (the caller's) the right side.
void SetEquation(PNode formula, PNode right);

} // namespace vorn
