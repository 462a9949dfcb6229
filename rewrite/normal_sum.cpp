// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/normal_sum.h"

#include <algorithm>
#include <numeric>

#include "rewrite/compare_terms.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

PNode factorTree(const std::string& name, int exponent) {
    PNode factor = NewName(name);
    if (exponent != 1) factor = JoinNodes(factor, nkPower, NewInteger(exponent));
    return factor;
}

// The powers of a term in the given order of the names, nullptr for 1.
template <typename ExponentOf>
PNode powersTree(ExponentOf exponentOf, const std::vector<std::string>& names,
                 const std::vector<std::size_t>& order) {
    // Stays nullptr when every exponent is 0, so the caller can tell a constant term from a
    // product of powers.
    PNode product = nullptr;
    for (std::size_t k : order) {
        const int e = exponentOf(k);
        // Exponents 2, 0, 1 of x, y, z give x^2·z; negative exponents are kept and become powers.
        if (e == 0) continue;
        PNode factor = factorTree(names[k], e);
        product = product == nullptr ? factor : JoinNodes(product, nkTimes, factor);
    }
    return product;
}

// The sum of count terms, term t the powers exponentOf(t, name), then a copy
// of factor when there is one, and the coefficient coefficientOf(t).
template <typename ExponentOf, typename CoefficientOf>
PNode sumTree(TCommand& command, std::size_t count, const std::vector<std::string>& names,
              ExponentOf exponentOf, CoefficientOf coefficientOf, PNode factor = nullptr) {
    // Sorts indices rather than the names, since exponentOf expects positions in names: for names
    // y, x the order is 1, 0.
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return compareTexts(TText(names[a]), TText(names[b])) < 0;
    });
    std::vector<PNode> terms;
    for (std::size_t t = 0; t < count; ++t) {
        PNode product =
            powersTree([&](std::size_t name) { return exponentOf(t, name); }, names, order);
        // Each term takes its own copy, so no node ends up under two parents and factor itself is
        // never linked into the result.
        if (factor != nullptr)
            product = product == nullptr ? CopyTree(factor)
                                         : JoinNodes(product, nkTimes, CopyTree(factor));
        // The narrowing loses nothing for a Polynomial, whose CoefficientLimit is that of 32 bits;
        // callers of LaurentSumTree must keep their coefficients in that range themselves.
        const auto c = static_cast<std::int32_t>(coefficientOf(t));
        // A term without powers or factor needs its integer even when it is 1; elsewhere 1 is left
        // out, so x^2 with 3 gives x^2·3 and with 1 just x^2.
        if (product == nullptr)
            product = NewInteger(c);
        else if (c != 1)
            product = JoinNodes(product, nkTimes, NewInteger(c));
        terms.push_back(product);
    }
    // A polynomial whose terms all cancelled is the leaf 0; returning here also keeps
    // terms.front() below from an empty vector.
    if (terms.empty()) return NewInteger(0);
    std::sort(terms.begin(), terms.end(), [&command](const TNode* a, const TNode* b) {
        return CompareTerms(command, a, b) < 0;
    });
    // Terms a, b, c become (a + b) + c; a single term is returned without any nkPlus.
    PNode chain = terms.front();
    for (std::size_t k = 1; k < terms.size(); ++k)
        chain = JoinNodes(chain, nkPlus, terms[k]);
    return chain;
}

} // namespace

PNode NormalSumTree(TCommand& command, const Polynomial& p, const std::vector<std::string>& names,
                    PNode factor) {
    const std::vector<TTerm>& terms = p.Terms();
    return sumTree(
        command, terms.size(), names,
        [&](std::size_t t, std::size_t name) { return ExponentOf(terms[t].Exponents, name); },
        [&](std::size_t t) { return terms[t].Coefficient; }, factor);
}

// Exponents has MonomialNames / 2 entries, so names may hold at most 8.
PNode LaurentSumTree(TCommand& command, const std::vector<TLaurentTerm>& terms,
                     const std::vector<std::string>& names) {
    return sumTree(
        command, terms.size(), names,
        [&](std::size_t t, std::size_t name) { return int(terms[t].Exponents[name]); },
        [&](std::size_t t) { return terms[t].Coefficient; });
}

} // namespace vorn
