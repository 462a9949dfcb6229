// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/polynomial.h"

#include <algorithm>

#include "tree/command.h"

namespace vorn {

namespace {

bool withinLimit(std::int64_t c) {
    return c <= Polynomial::CoefficientLimit && c >= -Polynomial::CoefficientLimit;
}

// Word by word: the library's comparisons of arrays call memcmp.
bool before(const TTerm& a, const TTerm& b) {
    const Monomial &x = a.Exponents, &y = b.Exponents;
    return x[0] < y[0] || (x[0] == y[0] && x[1] < y[1]);
}

bool same(const Monomial& x, const Monomial& y) {
    return x[0] == y[0] && x[1] == y[1];
}

// Merges the sorted runs of `length` terms that make up terms into one
// sorted list, pairwise.
void mergeRuns(std::vector<TTerm>& terms, std::size_t length) {
    std::vector<TTerm> merged(terms.size());
    for (; length < terms.size(); length *= 2) {
        for (std::size_t start = 0; start < terms.size(); start += 2 * length) {
            const auto first = terms.begin() + start;
            const auto middle = terms.begin() + std::min(start + length, terms.size());
            const auto last = terms.begin() + std::min(start + 2 * length, terms.size());
            std::merge(first, middle, middle, last, merged.begin() + start, before);
        }
        terms.swap(merged);
    }
}

} // namespace

Polynomial Polynomial::Constant(std::int64_t c, TTermArithmetic arithmetic) {
    Polynomial p;
    p.arithmetic_ = arithmetic;
    if (c != 0) p.terms_.push_back({{0, 0}, c});
    return p;
}

Polynomial Polynomial::Name(std::size_t index, TTermArithmetic arithmetic) {
    Polynomial p;
    p.arithmetic_ = arithmetic;
    Monomial m{0, 0};
    m[index / 8] = std::uint64_t(1) << ExponentShift(index);
    p.terms_.push_back({m, 1});
    return p;
}

// Sorts the terms, adds the coefficients of equal monomials (or keeps the
// larger) and drops those that become 0; the result becomes the polynomial.
// false when a coefficient leaves the limit.
bool Polynomial::collect(TCommand& command, std::vector<TTerm>& terms, std::size_t sortedRuns) {
    command.CountWork(terms.size());
    if (sortedRuns != 0)
        mergeRuns(terms, sortedRuns);
    else
        std::sort(terms.begin(), terms.end(), before);
    std::size_t kept = 0;
    for (std::size_t k = 0; k < terms.size();) {
        TTerm sum = terms[k];
        for (++k; k < terms.size() && same(terms[k].Exponents, sum.Exponents); ++k) {
            if (arithmetic_.Largest)
                sum.Coefficient = std::max(sum.Coefficient, terms[k].Coefficient);
            else
                sum.Coefficient += terms[k].Coefficient;
            if (!withinLimit(sum.Coefficient)) return false;
        }
        if (sum.Coefficient != 0) terms[kept++] = sum;
    }
    terms.resize(kept);
    terms_ = std::move(terms);
    return true;
}

bool Polynomial::Add(TCommand& command, const Polynomial& p, int sign) {
    std::vector<TTerm> sum = terms_;
    for (const TTerm& t : p.terms_)
        sum.push_back({t.Exponents, sign * t.Coefficient});
    return collect(command, sum);
}

// a·b, both coefficients within the limit; i·i becomes the unit's square.
TTerm Polynomial::product(const TTerm& a, const TTerm& b) const {
    TTerm t{{a.Exponents[0] + b.Exponents[0], a.Exponents[1] + b.Exponents[1]},
            a.Coefficient * b.Coefficient};
    const int unit = arithmetic_.UnitIndex;
    if (unit >= 0 && ExponentOf(t.Exponents, unit) == 2) {
        t.Exponents[unit / 8] -= std::uint64_t(2) << ExponentShift(unit);
        t.Coefficient *= arithmetic_.UnitSquare;
    }
    return t;
}

// The products of the terms of the longer factor with each term of the
// other make sorted runs (adding the same exponents keeps the order), which
// are merged; where i's square is taken out of a product, they are sorted.
bool Polynomial::Multiply(TCommand& command, const Polynomial& p) {
    const bool longer = terms_.size() >= p.terms_.size();
    const std::vector<TTerm>& runs = longer ? terms_ : p.terms_;
    const std::vector<TTerm>& each = longer ? p.terms_ : terms_;
    std::vector<TTerm> products;
    products.reserve(runs.size() * each.size());
    for (const TTerm& b : each) {
        for (const TTerm& a : runs) {
            products.push_back(product(a, b));
            if (!withinLimit(products.back().Coefficient)) return false;
        }
    }
    return collect(command, products, arithmetic_.UnitIndex < 0 ? runs.size() : 0);
}

bool Polynomial::Power(TCommand& command, int exponent) {
    const Polynomial base = *this;
    for (int k = 1; k < exponent; ++k)
        if (!Multiply(command, base)) return false;
    return true;
}

} // namespace vorn
