// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Products of powers of polynomials, the form in which a formula is read:
// products and powers stay unmultiplied ((x+1)^1000 is one base and its
// exponent), only sums multiply out, over the least common denominator, and
// a factor common to both terms stays outside: x*(y+1)^5+z*(y+1)^5 is
// (y+1)^5*(x+z).
#include <cstdint>
#include <vector>

#include "algebra/integer_polynomial.h"

namespace vorn {

// base^exponent; a negative exponent puts the base in the denominator.
struct TPower {
    IntegerPolynomial Base;
    std::int64_t Exponent;
};
// The product of its powers, each base at most once; empty for 1.
using TPowerProduct = std::vector<TPower>;

// A base of its own ring.
TPowerProduct SinglePower(IntegerPolynomial base, std::int64_t exponent = 1);

// n/d as it stands, nothing cancelled.
TPowerProduct QuotientProduct(IntegerPolynomial n, IntegerPolynomial d);
// a·b.
TPowerProduct MultiplyProducts(TPowerProduct a, const TPowerProduct& b);
// a^e; throws PolynomialLimitError when an exponent would pass MaxExponent.
TPowerProduct RaiseProduct(TPowerProduct a, std::int64_t e);
// a + b, or a - b.
TPowerProduct AddProducts(const TPowerProduct& a, const TPowerProduct& b, bool subtract,
                          const PRing& ring);

// Whether a base of the product is zero: with a positive exponent the product
// is 0, with a negative one it divides by zero.
bool HoldsZeroBase(const TPowerProduct& p, bool inDenominator);

// The numerator (the positive powers multiplied out) or the denominator (the
// negative ones).
IntegerPolynomial ExpandSide(const TPowerProduct& p, bool denominator, const PRing& ring);

} // namespace vorn
