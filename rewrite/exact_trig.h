// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exact values of sin, cos and tan at the multiples of pi/6 and pi/4.
#include "approx/real_type.h"
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

enum class TTrigFunction { Sine, Cosine, Tangent };

// An angle is known when it lies strictly closer than this to a known angle.
inline constexpr long double AngleTolerance = 1e-10L;

// Brings x into one turn: (0, 2*pi) for x > 0, (0, 2*pi] for x <= 0 (0
// itself becomes 2*pi).
void ReduceAngle(TReal& x);

// Replaces sin(a), cos(a) or tan(a) by its exact value when the value of a is
// a known angle (tan at pi/2 becomes an error leaf). Returns 1 when replaced.
int ExactTrig(TCommand& command, PNode n, TTrigFunction which);

} // namespace vorn
