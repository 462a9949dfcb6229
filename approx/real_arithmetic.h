// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Guarded real arithmetic. Every operation takes and returns values of the
// real type; a failure stores a code in the served command's RealError
// (tree/command.h) and returns 0 (unless said otherwise), and the computation
// goes on. Callers ask TakeRealError once a whole computation is done. No
// floating-point trap, NaN or infinity escapes.
#include <cstdint>

#include "approx/real_type.h"

namespace vorn {

// The pending error, RealError: 0 none, 1 invalid operation, 2 division by
// zero, 3 overflow. A later failure overwrites an earlier code.

inline constexpr std::int16_t RealInvalid = 1;
inline constexpr std::int16_t RealDivideByZero = 2;
inline constexpr std::int16_t RealOverflow = 3;

// Returns whether an error was pending and clears it.
bool TakeRealError();
// Stores the code of a failure.
void SetRealError(std::int16_t code);

TReal RealAdd(TReal a, TReal b);
TReal RealSub(TReal a, TReal b);
TReal RealMul(TReal a, TReal b);
// b = 0 gives code 2.
TReal RealDiv(TReal a, TReal b);
// Integral exponents below 100 in magnitude by repeated multiplication (exact
// where the result fits), the others as exp(b * ln a).
TReal RealPower(TReal a, TReal b);
// x <= 0 gives code 1 without computing.
TReal RealLn(TReal x);
// Above about 88.03 overflows (code 3); below about -88.72 gives 0, no error.
TReal RealExp(TReal x);
// x minus x truncated toward zero; never fails.
TReal RealFrac(TReal x);

// Rounds an extended-precision result to the real type; NaN sets code 1 and
// a magnitude above the range sets code 3, both returning 0.
inline TReal guardedResult(long double x) {
    TReal r = 0;
    if (x != x)
        SetRealError(RealInvalid);
    else if (!RoundToReal(x, r))
        SetRealError(RealOverflow);
    return r;
}

} // namespace vorn
