// SPDX-License-Identifier: GPL-3.0-or-later
#include "approx/real_functions.h"

#include <cmath>

#include "approx/real_arithmetic.h"
#include "tree/command.h"

namespace vorn {

void restartRandom() {
    ServedCommand().RandomState = RandomStart;
}

TReal RealSqrt(TReal x) {
    if (x < 0) {
        SetRealError(RealInvalid);
        return 0;
    }
    return guardedResult(std::sqrt(static_cast<long double>(x)));
}

TReal RealSin(TReal x) {
    return guardedResult(std::sin(static_cast<long double>(x)));
}

TReal RealCos(TReal x) {
    return guardedResult(std::cos(static_cast<long double>(x)));
}

TReal RealTan(TReal x) {
    return RealDiv(RealSin(x), RealCos(x));
}

TReal RealArcCos(TReal x) {
    if (x == 0) return RealHalfPi;
    TReal t = RealArcTan(RealDiv(RealSqrt(RealSub(1, RealSqr(x))), x));
    if (x < 0) t = RealAdd(t, RealPi);
    return t;
}

TReal RealArcSin(TReal x) {
    if (x == 1) return RealHalfPi;
    if (x == -1) return -RealHalfPi;
    return RealArcTan(RealDiv(x, RealSqrt(RealSub(1, RealSqr(x)))));
}

TReal RealArcTan(TReal x) {
    return guardedResult(std::atan(static_cast<long double>(x)));
}

TReal RealCosh(TReal x) {
    return RealDiv(RealAdd(RealExp(x), RealExp(-x)), 2);
}

TReal RealSinh(TReal x) {
    return RealDiv(RealSub(RealExp(x), RealExp(-x)), 2);
}

TReal RealTanh(TReal x) {
    return RealDiv(RealSub(RealExp(x), RealExp(-x)), RealAdd(RealExp(x), RealExp(-x)));
}

TReal RealLog(TReal x) {
    return RealDiv(RealLn(x), RealLn(10));
}

TReal RealAbs(TReal x) {
    return std::fabs(x);
}

// splitmix64; the top 40 bits of a draw give a value of [0, 1) that the real
// type holds exactly, so the draw never rounds up to 1.
TReal RealRand(TReal x) {
    std::uint64_t z = (ServedCommand().RandomState += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    TReal u =
        std::ldexp(static_cast<double>(z >> (64 - RealSignificandBits)), -RealSignificandBits);
    return RealMul(x, u);
}

TReal RealSign(TReal x) {
    return x == 0 ? 0 : (x > 0 ? 1 : -1);
}

TReal RealMax(TReal a, TReal b) {
    return a > b ? a : b;
}

TReal RealMin(TReal a, TReal b) {
    return a < b ? a : b;
}

TReal RealArcTan2(TReal a, TReal b) {
    if (a == 0) return RealHalfPi;
    return RealArcTan(RealDiv(b, a));
}

TReal RealMod(TReal a, TReal b) {
    if (b == 0) return a;
    return RealSub(a, RealMul(RealRound(RealDiv(a, b)), b));
}

TReal RealRadius(TReal a, TReal b) {
    return RealSqrt(RealAdd(RealSqr(a), RealSqr(b)));
}

TReal RealSqr(TReal x) {
    return RealMul(x, x);
}

TReal RealRound(TReal x) {
    // nearbyint rounds ties to even in the default rounding mode.
    TReal r = std::nearbyint(x);
    if (r < -2147483648.0 || r > 2147483647.0) {
        SetRealError(RealInvalid);
        return 0;
    }
    return r;
}

} // namespace vorn
