// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebra/power_product.h"

namespace vorn {

namespace {

// Adds base^e to the product, merged with an equal base.
void putPower(TPowerProduct& p, const IntegerPolynomial& base, std::int64_t e) {
    // Factors equal to 1 are never stored, which keeps 1 as the empty product.
    if (e == 0 || base.IsOne()) return;
    for (auto k = p.begin(); k != p.end(); ++k) {
        if (!(k->Base == base)) continue;
        k->Exponent += e;
        // Opposite exponents cancel: (x+1)^3 times (x+1)^-3 leaves no entry. The erase invalidates
        // k, so the function returns straight after it.
        if (k->Exponent == 0) p.erase(k);
        return;
    }
    p.push_back({base, e});
}

// One side of a product, its exponents made positive.
TPowerProduct side(const TPowerProduct& p, bool denominator) {
    // x^2*y^-3 gives x^2 as its numerator and y^3 as its denominator. Both takeCommon and expand
    // need these positive exponents.
    TPowerProduct s;
    for (const TPower& f : p)
        if ((f.Exponent < 0) == denominator)
            s.push_back({f.Base, denominator ? -f.Exponent : f.Exponent});
    return s;
}

// The powers common to a and b (the smaller exponent), taken out of both.
TPowerProduct takeCommon(TPowerProduct& a, TPowerProduct& b) {
    TPowerProduct common;
    for (TPower& f : a)
        for (TPower& g : b)
            if (f.Base == g.Base) {
                // From x^5 and x^3 this takes x^3, leaving x^2 in a and exponent 0 in b. Emptied
                // powers are erased only after the loops, which still hold references into both
                // vectors.
                const std::int64_t e = std::min(f.Exponent, g.Exponent);
                common.push_back({f.Base, e});
                f.Exponent -= e;
                g.Exponent -= e;
            }
    std::erase_if(a, [](const TPower& f) { return f.Exponent == 0; });
    std::erase_if(b, [](const TPower& f) { return f.Exponent == 0; });
    return common;
}

// Multiplies both products out into one polynomial; an empty product counts as 1. Exponents must
// not be negative, because they are cast to unsigned.
IntegerPolynomial expand(const TPowerProduct& a, const TPowerProduct& b, const PRing& ring) {
    IntegerPolynomial p(ring, 1);
    for (const TPowerProduct* s : {&a, &b})
        for (const TPower& f : *s)
            p = p * f.Base.Power(static_cast<std::uint64_t>(f.Exponent));
    return p;
}

bool isZero(const TPowerProduct& p) {
    return HoldsZeroBase(p, false);
}

} // namespace

// Base 1 or exponent 0 gives the empty product; a zero base is kept, and that entry is how a
// product represents 0.
TPowerProduct SinglePower(IntegerPolynomial base, std::int64_t exponent) {
    TPowerProduct p;
    putPower(p, base, exponent);
    return p;
}

TPowerProduct QuotientProduct(IntegerPolynomial n, IntegerPolynomial d) {
    TPowerProduct p = SinglePower(std::move(n));
    // Added directly and not through putPower, which would merge equal bases: (x+1)/(x+1) keeps
    // both its entries.
    if (!d.IsOne()) p.push_back({std::move(d), -1});
    return p;
}

TPowerProduct MultiplyProducts(TPowerProduct a, const TPowerProduct& b) {
    for (const TPower& f : b)
        putPower(a, f.Base, f.Exponent);
    return a;
}

TPowerProduct RaiseProduct(TPowerProduct a, std::int64_t e) {
    if (e == 0) return {};
    for (TPower& f : a) {
        const auto limit = static_cast<std::int64_t>(MaxExponent);
        // Dividing the limit keeps the test itself from overflowing, and a product that passes it
        // fits 64 bits.
        if (f.Exponent > limit / std::abs(e) || f.Exponent < -limit / std::abs(e))
            throw PolynomialLimitError();
        f.Exponent *= e;
    }
    return a;
}

// For 1/(x*y) + 1/(x*z) the common denominator is x, da is y and db is z. The sum is z+y, and the
// result is (z+y)*x^-1*y^-1*z^-1.
TPowerProduct AddProducts(const TPowerProduct& a, const TPowerProduct& b, bool subtract,
                          const PRing& ring) {
    if (isZero(b)) return a;
    // 0 - b goes on, since b must still be negated.
    if (isZero(a) && !subtract) return b;
    TPowerProduct na = side(a, false), nb = side(b, false);
    TPowerProduct da = side(a, true), db = side(b, true);
    TPowerProduct result = takeCommon(na, nb);
    TPowerProduct denominator = takeCommon(da, db);
    // a = na/(D·da), b = nb/(D·db): over D·da·db, the numerators na·db and nb·da.
    IntegerPolynomial left = isZero(a) ? IntegerPolynomial(ring) : expand(na, db, ring);
    IntegerPolynomial right = expand(nb, da, ring);
    IntegerPolynomial sum = subtract ? left - right : left + right;
    // A zero sum drops the common factors and the denominators, so that 0 is a single entry.
    if (sum.IsZero()) return SinglePower(sum);
    // Going through putPower lets the sum merge with a factor or cancel a denominator: x/(x+1) +
    // 1/(x+1) has the sum x+1 and ends as the empty product, 1.
    putPower(result, sum, 1);
    for (const TPowerProduct* s : {&denominator, &da, &db})
        for (const TPower& f : *s)
            putPower(result, f.Base, -f.Exponent);
    return result;
}

bool HoldsZeroBase(const TPowerProduct& p, bool inDenominator) {
    for (const TPower& f : p)
        if (f.Base.IsZero() && (f.Exponent < 0) == inDenominator) return true;
    return false;
}

IntegerPolynomial ExpandSide(const TPowerProduct& p, bool denominator, const PRing& ring) {
    return expand(side(p, denominator), {}, ring);
}

} // namespace vorn
