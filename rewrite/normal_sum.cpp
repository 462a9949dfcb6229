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
    if (exponent > 1) factor = JoinNodes(factor, nkPower, NewInteger(exponent));
    return factor;
}

// The powers of the monomial in the given order of the names, nullptr for 1.
PNode powersTree(const Monomial& m, const std::vector<std::string>& names,
                 const std::vector<std::size_t>& order) {
    PNode product = nullptr;
    for (std::size_t k : order) {
        const int e = ExponentOf(m, k);
        if (e == 0) continue;
        PNode factor = factorTree(names[k], e);
        product = product == nullptr ? factor : JoinNodes(product, nkTimes, factor);
    }
    return product;
}

} // namespace

PNode NormalSumTree(const Polynomial& p, const std::vector<std::string>& names) {
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return compareTexts(TText(names[a]), TText(names[b])) < 0;
    });
    std::vector<PNode> terms;
    for (const TTerm& t : p.Terms()) {
        PNode product = powersTree(t.Exponents, names, order);
        const auto c = static_cast<std::int32_t>(t.Coefficient);
        if (product == nullptr)
            product = NewInteger(c);
        else if (c != 1)
            product = JoinNodes(product, nkTimes, NewInteger(c));
        terms.push_back(product);
    }
    if (terms.empty()) return NewInteger(0);
    std::sort(terms.begin(), terms.end(),
              [](const TNode* a, const TNode* b) { return CompareTerms(a, b) < 0; });
    PNode chain = terms.front();
    for (std::size_t k = 1; k < terms.size(); ++k)
        chain = JoinNodes(chain, nkPlus, terms[k]);
    return chain;
}

} // namespace vorn
