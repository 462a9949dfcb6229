// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/reduce_integer_pair.h"

#include "arith/integer_arithmetic.h"

namespace vorn {

int ReduceIntegerPair(PNode num, PNode den) {
    if (num->Kind != nkInteger || den->Kind != nkInteger) return 0;
    // The most negative value cannot be negated; such a pair is left alone.
    if (num->Value == INT32_MIN || den->Value == INT32_MIN) return 0;
    if (den->Value < 0) {
        num->Value = -num->Value;
        den->Value = -den->Value;
    }
    std::int32_t a = num->Value < 0 ? -num->Value : num->Value;
    std::int32_t b = den->Value;
    std::int32_t g = Gcd(a, b);
    // g is 0 only for 0/0, which the division rules catch before this.
    if (g == 1 || g == 0) return 0;
    num->Value = num->Value < 0 ? -(a / g) : a / g;
    den->Value = b / g;
    return 1;
}

} // namespace vorn
