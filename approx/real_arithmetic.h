// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Guarded real arithmetic. Every operation takes and returns values of the
// real type; a failure stores a code in the RealError of the command passed
// (tree/command.h) and returns 0 (unless said otherwise), and the computation
// goes on. Callers ask TakeRealError once a whole computation is done. No
// floating-point trap, NaN or infinity escapes.
#include <cstdint>

#include "approx/real_type.h"
#include "tree/command.h"

namespace vorn {

// The pending error, RealError: 0 none, 1 invalid operation, 2 division by
// zero, 3 overflow. A later failure overwrites an earlier code.

inline constexpr std::int16_t RealInvalid = 1;
inline constexpr std::int16_t RealDivideByZero = 2;
inline constexpr std::int16_t RealOverflow = 3;

// Returns whether an error was pending and clears it.
bool TakeRealError(TCommand& command);
// Stores the code of a failure.
void SetRealError(TCommand& command, std::int16_t code);

TReal RealAdd(TCommand& command, TReal a, TReal b);
TReal RealSub(TCommand& command, TReal a, TReal b);
TReal RealMul(TCommand& command, TReal a, TReal b);
// b = 0 gives code 2.
TReal RealDiv(TCommand& command, TReal a, TReal b);
// Integral exponents below 100 in magnitude by repeated multiplication (exact
// where the result fits), the others as exp(b * ln a).
TReal RealPower(TCommand& command, TReal a, TReal b);
// x <= 0 gives code 1 without computing.
TReal RealLn(TCommand& command, TReal x);
// Above about 88.03 overflows (code 3); below about -88.72 gives 0, no error.
TReal RealExp(TCommand& command, TReal x);
// x minus x truncated toward zero; never fails.
TReal RealFrac(TReal x);

// Rounds an extended-precision result to the real type; NaN sets code 1 and
// a magnitude above the range sets code 3, both returning 0.
inline TReal guardedResult(TCommand& command, long double x) {
    TReal r = 0;
    if (x != x)
        SetRealError(command, RealInvalid);
    else if (!RoundToReal(x, r))
        SetRealError(command, RealOverflow);
    return r;
}

} // namespace vorn
