// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>

#include "algebra/rational_function.h"
#include "exact/exact_calculation.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

// A decimal text within IntegerLimit as its value.
bool smallInteger(const std::string& decimal, std::int32_t& value) {
    // Eleven characters are enough for a 32-bit integer with its sign (-2147483648), and longer
    // texts stop here because atoll is undefined for a value it cannot hold.
    if (decimal.size() > 11) return false;
    const long long v = std::atoll(decimal.c_str());
    if (v > IntegerLimit || v < -IntegerLimit) return false;
    value = static_cast<std::int32_t>(v);
    return true;
}

// A null left starts the product, so the first factor stands alone instead of being joined to a 1.
PNode times(PNode left, PNode right) {
    return left == nullptr ? right : JoinNodes(left, nkTimes, right);
}

// coefficient·atom^e·...; nil beyond IntegerLimit.
PNode termTree(const IntegerPolynomial& p, std::size_t term, const std::vector<TAtom>& atoms) {
    std::int32_t c;
    if (!smallInteger(p.Coefficient(term), c)) return nullptr;
    const Exponents e = p.TermExponents(term);
    PNode product = nullptr;
    // A ring has at least one variable even when the formula has no atom, so e can be longer than
    // atoms.
    for (std::size_t v = 0; v < e.size() && v < atoms.size(); ++v) {
        if (e[v] == 0) continue;
        // The exponent becomes an integer node, so it must fit one; the factors joined so far
        // belong to nobody else and are freed.
        if (e[v] > static_cast<std::uint64_t>(IntegerLimit)) {
            if (product != nullptr) FreeTree(product);
            return nullptr;
        }
        PNode factor = BuildTree(atoms[v].Tree);
        if (e[v] > 1)
            factor = JoinNodes(factor, nkPower, NewInteger(static_cast<std::int32_t>(e[v])));
        product = times(product, factor);
    }
    if (product == nullptr) return NewInteger(c);
    // A coefficient 1 is left out, but -1 stays as a factor: -1*x.
    return c == 1 ? product : JoinNodes(NewInteger(c), nkTimes, product);
}

} // namespace

PNode PolynomialTree(TCommand& command, const IntegerPolynomial& p,
                     const std::vector<TAtom>& atoms) {
    PNode sum = nullptr;
    for (std::size_t k = 0; k < p.TermCount(); ++k) {
        PNode term = termTree(p, k, atoms);
        // One term that does not fit makes the whole sum nil, since a partial sum would be another
        // polynomial.
        if (term == nullptr) {
            if (sum != nullptr) FreeTree(sum);
            return nullptr;
        }
        sum = sum == nullptr ? term : JoinNodes(sum, nkPlus, term);
    }
    // The zero polynomial has no terms, so the loop leaves no sum.
    if (sum == nullptr) return NewInteger(0);
    NormalizeTree(command, sum);
    return sum;
}

PNode RationalTree(TCommand& command, const TRationalFunction& f) {
    PNode n = PolynomialTree(command, f.Numerator, f.Atoms);
    if (n == nullptr || f.Denominator.IsOne()) return n;
    PNode d = PolynomialTree(command, f.Denominator, f.Atoms);
    // The caller gets both sides or nothing, so the finished numerator is freed.
    if (d == nullptr) {
        FreeTree(n);
        return nullptr;
    }
    return JoinNodes(n, nkDivide, d);
}

} // namespace vorn
