#pragma once
// The exact calculation: a copy of the formula simplified by the pass schedule.
#include "tree/node.h"

namespace vorn {

// A deep copy of the formula, simplified; the formula is not touched and the
// caller owns the result. A result that lost an error made on the way, or of a
// formula that divides by an expression that is zero, is the error leaf alone.
PNode ExactCalculation(PNode formula);

// Normalises, then multiplies out (roots and absolute values split, powers
// unfolded, products distributed) and brings fractions over one denominator,
// normalising again after each round that changed something. In place.
void SimplifyTree(PNode root);

// The normal form: numbers folded, chains reassociated, sums and products
// rewritten, integers merged, operands sorted and like terms collected until
// nothing more collects, then differences and quotients restored. In place.
void NormalizeTree(PNode root);

// The stepwise schedule runs every pass walk by walk until it rests and takes
// no shortcut; its results are those of the default schedule, which tests,
// benchmarks and fuzz targets check by switching it on. Off by default.
void SetStepwiseSchedule(bool on);
bool StepwiseSchedule();

} // namespace vorn
