// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The factored form of a formula's rational function.
#include "algebra/rational_function.h"
#include "tree/command.h"

namespace vorn {

// Numerator and denominator factored over the integers, their common
// factors cancelled (see
// algebra/factor_formula.h for the form); a function without atoms other
// than i and rac(k) is the number's exact form. Nil when a coefficient or an
// exponent of the form passes IntegerLimit. The caller owns the tree.
PNode FactoredTree(TCommand& command, const TFactoredFunction& f);

// The integer's prime factors, a product leaning to the left (360 ->
// 2^3*3^2*5, -12 -> (-1)*2^2*3); in place.
void PrimeFactorProduct(TCommand& command, PNode integer);

} // namespace vorn
