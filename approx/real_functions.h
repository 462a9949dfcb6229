// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The named real functions of the approximate calculation and the internal
// operations they share. All are guarded in the sense of real_arithmetic.h:
// a failure stores its code (SetRealError) and the value is 0 (or the partial
// result of a composite function). Angles are in radians. Each takes the
// command whose RealError and RandomState it uses (tree/command.h); those
// that cannot fail take it too, so that the function table holds one
// signature for each arity.
#include <cstdint>

#include "approx/real_type.h"
#include "tree/command.h"

namespace vorn {

// pi, pi/2 and e, each the nearest value of the real type (40 significant bits).
inline constexpr TReal RealPi = 0x1.921fb54442p+1;
inline constexpr TReal RealHalfPi = 0x1.921fb54442p+0;
inline constexpr TReal RealE = 0x1.5bf0a8b146p+1;

TReal RealSqrt(TCommand& command, TReal x); // x < 0: code 1
TReal RealSin(TCommand& command, TReal x);
TReal RealCos(TCommand& command, TReal x);
TReal RealTan(TCommand& command, TReal x);    // sin x / cos x
TReal RealArcCos(TCommand& command, TReal x); // |x| > 1 fails
TReal RealArcSin(TCommand& command, TReal x); // |x| > 1 fails
TReal RealArcTan(TCommand& command, TReal x);
TReal RealCosh(TCommand& command, TReal x); // e^|x| out of range fails
TReal RealSinh(TCommand& command, TReal x);
TReal RealTanh(TCommand& command, TReal x);
TReal RealLog(TCommand& command, TReal x); // decimal logarithm; x <= 0 fails
TReal RealAbs(TCommand& command, TReal x);
TReal RealRand(TCommand& command, TReal x); // x times the next uniform draw of [0, 1)
TReal RealSign(TCommand& command, TReal x);

TReal RealMax(TCommand& command, TReal a, TReal b);
TReal RealMin(TCommand& command, TReal a, TReal b);
// arctan(b / a) without quadrant correction; pi/2 when a = 0.
TReal RealArcTan2(TCommand& command, TReal a, TReal b);
// a - round(a / b) * b, ties to even; a when b = 0; code 1 when the rounded
// quotient lies outside the 32-bit range.
TReal RealMod(TCommand& command, TReal a, TReal b);
TReal RealRadius(TCommand& command, TReal a, TReal b); // sqrt(a^2 + b^2)

TReal RealSqr(TCommand& command, TReal x); // x * x; overflow gives code 3
TReal RealRound(TCommand& command,
                TReal x); // nearest integer, ties to even; outside 32 bits: code 1

// The pseudo-random state (the command's RandomState) starts from the same
// value at every start of the program; restartRandom puts it back there.
void restartRandom(TCommand& command);

} // namespace vorn
