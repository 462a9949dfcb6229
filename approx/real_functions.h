// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The named real functions of the approximate calculation and the internal
// operations they share. All are guarded in the sense of real_arithmetic.h:
// a failure stores its code (SetRealError) and the value is 0 (or the partial
// result of a composite function). Angles are in radians.
#include <cstdint>

#include "approx/real_type.h"

namespace vorn {

// pi, pi/2 and e, each the nearest value of the real type (40 significant bits).
inline constexpr TReal RealPi = 0x1.921fb54442p+1;
inline constexpr TReal RealHalfPi = 0x1.921fb54442p+0;
inline constexpr TReal RealE = 0x1.5bf0a8b146p+1;

TReal RealSqrt(TReal x); // x < 0: code 1
TReal RealSin(TReal x);
TReal RealCos(TReal x);
TReal RealTan(TReal x);    // sin x / cos x
TReal RealArcCos(TReal x); // |x| > 1 fails
TReal RealArcSin(TReal x); // |x| > 1 fails
TReal RealArcTan(TReal x);
TReal RealCosh(TReal x); // e^|x| out of range fails
TReal RealSinh(TReal x);
TReal RealTanh(TReal x);
TReal RealLog(TReal x); // decimal logarithm; x <= 0 fails
TReal RealAbs(TReal x);
TReal RealRand(TReal x); // x times the next uniform draw of [0, 1)
TReal RealSign(TReal x);

TReal RealMax(TReal a, TReal b);
TReal RealMin(TReal a, TReal b);
// arctan(b / a) without quadrant correction; pi/2 when a = 0.
TReal RealArcTan2(TReal a, TReal b);
// a - round(a / b) * b, ties to even; a when b = 0; code 1 when the rounded
// quotient lies outside the 32-bit range.
TReal RealMod(TReal a, TReal b);
TReal RealRadius(TReal a, TReal b); // sqrt(a^2 + b^2)

TReal RealSqr(TReal x);   // x * x; overflow gives code 3
TReal RealRound(TReal x); // nearest integer, ties to even; outside 32 bits: code 1

// The pseudo-random state (the served command's RandomState, tree/command.h)
// starts from the same value at every start of the program; restartRandom
// puts it back there.
void restartRandom();

} // namespace vorn
