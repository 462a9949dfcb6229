// SPDX-License-Identifier: GPL-3.0-or-later
#include "approx/real_arithmetic.h"

#include <cmath>

#include "tree/command.h"

namespace vorn {

bool TakeRealError(TCommand& command) {
    std::int16_t& error = command.RealError;
    bool pending = error != 0;
    error = 0;
    return pending;
}

void SetRealError(TCommand& command, std::int16_t code) {
    command.RealError = code;
}

TReal RealAdd(TCommand& command, TReal a, TReal b) {
    return guardedResult(command, static_cast<long double>(a) + static_cast<long double>(b));
}

TReal RealSub(TCommand& command, TReal a, TReal b) {
    return guardedResult(command, static_cast<long double>(a) - static_cast<long double>(b));
}

TReal RealMul(TCommand& command, TReal a, TReal b) {
    return guardedResult(command, static_cast<long double>(a) * static_cast<long double>(b));
}

TReal RealDiv(TCommand& command, TReal a, TReal b) {
    if (b == 0) {
        SetRealError(command, RealDivideByZero);
        return 0;
    }
    return guardedResult(command, static_cast<long double>(a) / static_cast<long double>(b));
}

TReal RealLn(TCommand& command, TReal x) {
    if (x <= 0) {
        SetRealError(command, RealInvalid);
        return 0;
    }
    return guardedResult(command, std::log(static_cast<long double>(x)));
}

TReal RealExp(TCommand& command, TReal x) {
    // Beyond these bounds the result is certainly out of range (or below the
    // smallest real); deciding early keeps expl from raising its own flags.
    if (x > 100) {
        SetRealError(command, RealOverflow);
        return 0;
    }
    if (x < -100) return 0;
    return guardedResult(command, std::exp(static_cast<long double>(x)));
}

TReal RealFrac(TReal x) {
    return x - std::trunc(x);
}

// a^n for an integral n below 100 in magnitude: |n| products, each rounded,
// stopping at the first failure; a negative n divides 1 by the positive power.
static TReal integralPower(TCommand& command, TReal a, TReal b) {
    int n = static_cast<int>(std::nearbyint(b));
    const std::int16_t& error = command.RealError;
    TReal p = 1;
    for (int i = 0; std::abs(n) > i && error == 0; ++i)
        p = RealMul(command, p, a);
    if (error != 0) return 0;
    return n > 0 ? p : RealDiv(command, 1, p);
}

TReal RealPower(TCommand& command, TReal a, TReal b) {
    if (RealFrac(b) == 0 && std::fabs(b) < 100) return integralPower(command, a, b);
    return RealExp(command, RealMul(command, b, RealLn(command, a)));
}

} // namespace vorn
