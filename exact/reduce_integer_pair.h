// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reduction of a fraction of two integer nodes, in place.
#include "tree/node.h"

namespace vorn {

// When num and den are both integer nodes: moves a negative denominator's sign
// into the numerator (not counted), then divides both by the greatest common
// divisor of their magnitudes. Returns 1 when they were divided, else 0.
int ReduceIntegerPair(PNode num, PNode den);

} // namespace vorn
