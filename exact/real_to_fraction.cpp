// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/real_to_fraction.h"

#include <cmath>

namespace vorn {

namespace {

constexpr long double Closeness = 1e-8L;

// The smallest magnitude whose 8-decimal text is not zero: from there the
// convergent 0 is never the answer, however close.
constexpr long double SmallestShown = 5e-9L;

// A value held in the real type between steps; a reciprocal that overflows it
// saturates (such a step is never used: the convergent before it is close).
TReal held(long double x) {
    TReal r;
    if (!RoundToReal(x, r)) r = RealLargest;
    return r;
}

bool fits(std::int64_t v) {
    return v >= INT32_MIN && v <= INT32_MAX;
}

// The integer part of z, when it fits 32 bits.
bool wholePart(TReal z, std::int64_t& a) {
    if (!(z < 2147483648.0)) return false;
    a = static_cast<std::int64_t>(z);
    return true;
}

} // namespace

void RealToFraction(TReal x, std::int32_t& num, std::int32_t& den) {
    num = 0;
    den = 0;
    TReal y = std::fabs(x);
    if (!(y < 2147483647.0)) return;
    std::int64_t a = static_cast<std::int64_t>(y);
    std::int64_t p = a, q = 1, p0 = 1, q0 = 0;
    if (y != static_cast<TReal>(a)) {
        TReal z = held(1.0L / (static_cast<long double>(y) - a));
        while (std::fabs(static_cast<long double>(p) / q - y) >= Closeness ||
               (p == 0 && y >= SmallestShown)) {
            if (!wholePart(z, a)) return;
            std::int64_t p1 = a * p + p0, q1 = a * q + q0;
            if (!fits(p1) || !fits(q1)) return;
            p0 = p, q0 = q, p = p1, q = q1;
            if (z == static_cast<TReal>(a)) break;
            z = held(1.0L / (static_cast<long double>(z) - a));
        }
    }
    num = static_cast<std::int32_t>(x < 0 ? -p : p);
    den = static_cast<std::int32_t>(q);
}

} // namespace vorn
