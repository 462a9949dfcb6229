// SPDX-License-Identifier: GPL-3.0-or-later
#include "approx/real_functions.h"

#include <cmath>

#include "approx/real_arithmetic.h"
#include "tree/command.h"

namespace vorn {

// Builds the named real functions from guarded operations: some compute in long double and round
// through guardedResult, others chain operations such as RealSub, RealSqrt and RealDiv. A failing
// link stores its code and returns 0, and the chain runs on with that 0, so a value counts only if
// TakeRealError then finds nothing pending. RandomState links successive RealRand calls, and
// restartRandom makes their sequence repeat.
void restartRandom(TCommand& command) {
    command.RandomState = RandomStart;
}

TReal RealSqrt(TCommand& command, TReal x) {
    if (x < 0) {
        SetRealError(command, RealInvalid);
        return 0;
    }
    return guardedResult(command, std::sqrt(static_cast<long double>(x)));
}

TReal RealSin(TCommand& command, TReal x) {
    return guardedResult(command, std::sin(static_cast<long double>(x)));
}

TReal RealCos(TCommand& command, TReal x) {
    return guardedResult(command, std::cos(static_cast<long double>(x)));
}

TReal RealTan(TCommand& command, TReal x) {
    return RealDiv(command, RealSin(command, x), RealCos(command, x));
}

TReal RealArcCos(TCommand& command, TReal x) {
    // The quotient below divides by x, so 0 gets its value here.
    if (x == 0) return RealHalfPi;
    TReal t = RealArcTan(
        command, RealDiv(command, RealSqrt(command, RealSub(command, 1, RealSqr(command, x))), x));
    // The arctangent of a negative quotient is at most 0; adding pi brings it into the range of
    // arccos: for x = -0.5, -1.0472 becomes 2.0944.
    if (x < 0) t = RealAdd(command, t, RealPi);
    return t;
}

TReal RealArcSin(TCommand& command, TReal x) {
    // At 1 and -1 the square root below is 0 and the division would fail.
    if (x == 1) return RealHalfPi;
    if (x == -1) return -RealHalfPi;
    return RealArcTan(
        command, RealDiv(command, x, RealSqrt(command, RealSub(command, 1, RealSqr(command, x)))));
}

TReal RealArcTan(TCommand& command, TReal x) {
    return guardedResult(command, std::atan(static_cast<long double>(x)));
}

TReal RealCosh(TCommand& command, TReal x) {
    return RealDiv(command, RealAdd(command, RealExp(command, x), RealExp(command, -x)), 2);
}

TReal RealSinh(TCommand& command, TReal x) {
    return RealDiv(command, RealSub(command, RealExp(command, x), RealExp(command, -x)), 2);
}

TReal RealTanh(TCommand& command, TReal x) {
    return RealDiv(command, RealSub(command, RealExp(command, x), RealExp(command, -x)),
                   RealAdd(command, RealExp(command, x), RealExp(command, -x)));
}

TReal RealLog(TCommand& command, TReal x) {
    return RealDiv(command, RealLn(command, x), RealLn(command, 10));
}

TReal RealAbs(TCommand&, TReal x) {
    return std::fabs(x);
}

// splitmix64; the top 40 bits of a draw give a value of [0, 1) that the real
// type holds exactly, so the draw never rounds up to 1.
TReal RealRand(TCommand& command, TReal x) {
    // The state itself only advances by a constant; the mixing below works on the copy z. The
    // unsigned arithmetic wraps modulo 2^64.
    std::uint64_t z = (command.RandomState += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    TReal u =
        std::ldexp(static_cast<double>(z >> (64 - RealSignificandBits)), -RealSignificandBits);
    return RealMul(command, x, u);
}

TReal RealSign(TCommand&, TReal x) {
    return x == 0 ? 0 : (x > 0 ? 1 : -1);
}

TReal RealMax(TCommand&, TReal a, TReal b) {
    return a > b ? a : b;
}

TReal RealMin(TCommand&, TReal a, TReal b) {
    return a < b ? a : b;
}

TReal RealArcTan2(TCommand& command, TReal a, TReal b) {
    if (a == 0) return RealHalfPi;
    return RealArcTan(command, RealDiv(command, b, a));
}

TReal RealMod(TCommand& command, TReal a, TReal b) {
    if (b == 0) return a;
    // Rounding the quotient to nearest lets the result be negative: 7 and 4 give 7 - 2 * 4 = -1,
    // while 5 and 4 give 1.
    return RealSub(command, a, RealMul(command, RealRound(command, RealDiv(command, a, b)), b));
}

TReal RealRadius(TCommand& command, TReal a, TReal b) {
    return RealSqrt(command, RealAdd(command, RealSqr(command, a), RealSqr(command, b)));
}

TReal RealSqr(TCommand& command, TReal x) {
    return RealMul(command, x, x);
}

TReal RealRound(TCommand& command, TReal x) {
    // nearbyint rounds ties to even in the default rounding mode.
    TReal r = std::nearbyint(x);
    // The bounds apply after rounding: 2147483647.25 becomes 2147483647 and passes, while the tie
    // 2147483647.5 goes to 2147483648 and fails.
    if (r < -2147483648.0 || r > 2147483647.0) {
        SetRealError(command, RealInvalid);
        return 0;
    }
    return r;
}

} // namespace vorn
