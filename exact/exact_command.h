#pragma once
// The exact calculation command on the formula shown.
#include "tree/node.h"

namespace vorn {

// Turns the formula's root in place into the equation formula = result: a
// single integer is set against its prime factorisation, anything else
// against its exact calculation. Returns false, doing nothing, when the
// formula is nil, an equation or an approximation. The caller then shows the
// root.
bool CalculateFormula(PNode formula);

} // namespace vorn
