// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact calculation: a copy of the formula simplified by the pass schedule.
#include <cstdint>

#include "exact/calculation_observer.h"
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// A deep copy of the formula, simplified; the formula is not touched and the
// caller owns the result. A result that lost an error made on the way, or of a
// formula that divides by an expression that is zero, is the error leaf alone.
// An observer, when given, is told of every pass call that changed the tree.
PNode ExactCalculation(TCommand& command, PNode formula, TCalculationObserver* observer = nullptr);

// Normalises, then multiplies out (roots and absolute values split, powers
// unfolded, products distributed) and brings fractions over one denominator,
// normalising again after each round that changed something. In place.
void SimplifyTree(TCommand& command, PNode root, TCalculationObserver* observer = nullptr);

// The normal form: numbers folded, chains reassociated, sums and products
// rewritten, integers merged, operands sorted and like terms collected until
// nothing more collects, then differences and quotients restored. In place.
void NormalizeTree(TCommand& command, PNode root, TCalculationObserver* observer = nullptr);

// The end of the normal form, the form of every result: differences and
// quotients restored, then the numbers (and the coefficients and exponents 1
// that this leaves) folded and the integers of products merged. In place.
void RestoreDisplayForm(TCommand& command, PNode root, TCalculationObserver* observer = nullptr);

} // namespace vorn
