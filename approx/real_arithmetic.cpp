// SPDX-License-Identifier: GPL-3.0-or-later
#include "approx/real_arithmetic.h"

#include <cmath>

#include "tree/command.h"

namespace vorn {

bool TakeRealError() {
    std::int16_t& error = ServedCommand().RealError;
    bool pending = error != 0;
    error = 0;
    return pending;
}

void SetRealError(std::int16_t code) {
    ServedCommand().RealError = code;
}

TReal RealAdd(TReal a, TReal b) {
    return guardedResult(static_cast<long double>(a) + static_cast<long double>(b));
}

TReal RealSub(TReal a, TReal b) {
    return guardedResult(static_cast<long double>(a) - static_cast<long double>(b));
}

TReal RealMul(TReal a, TReal b) {
    return guardedResult(static_cast<long double>(a) * static_cast<long double>(b));
}

TReal RealDiv(TReal a, TReal b) {
    if (b == 0) {
        SetRealError(RealDivideByZero);
        return 0;
    }
    return guardedResult(static_cast<long double>(a) / static_cast<long double>(b));
}

TReal RealLn(TReal x) {
    if (x <= 0) {
        SetRealError(RealInvalid);
        return 0;
    }
    return guardedResult(std::log(static_cast<long double>(x)));
}

TReal RealExp(TReal x) {
    // Beyond these bounds the result is certainly out of range (or below the
    // smallest real); deciding early keeps expl from raising its own flags.
    if (x > 100) {
        SetRealError(RealOverflow);
        return 0;
    }
    if (x < -100) return 0;
    return guardedResult(std::exp(static_cast<long double>(x)));
}

TReal RealFrac(TReal x) {
    return x - std::trunc(x);
}

// a^n for an integral n below 100 in magnitude: |n| products, each rounded,
// stopping at the first failure; a negative n divides 1 by the positive power.
static TReal integralPower(TReal a, TReal b) {
    int n = static_cast<int>(std::nearbyint(b));
    const std::int16_t& error = ServedCommand().RealError;
    TReal p = 1;
    for (int i = 0; std::abs(n) > i && error == 0; ++i)
        p = RealMul(p, a);
    if (error != 0) return 0;
    return n > 0 ? p : RealDiv(1, p);
}

TReal RealPower(TReal a, TReal b) {
    if (RealFrac(b) == 0 && std::fabs(b) < 100) return integralPower(a, b);
    return RealExp(RealMul(b, RealLn(a)));
}

} // namespace vorn
