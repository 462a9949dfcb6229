// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/expand_laurent.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "rewrite/normal_sum.h"
#include "rewrite/polynomial.h"
#include "rewrite/unfold_integer_powers.h"
#include "tree/command.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

constexpr std::size_t LargestNames = MonomialNames / 2;
constexpr std::uint64_t Saturated = std::uint64_t(1) << 62;

// A term of the base: its sign and the exponent (1 or -1) of each name.
struct TBaseTerm {
    int Sign;
    std::array<std::int8_t, LargestNames> Exponents{};
};

class BaseReader {
  public:
    // The terms of the sum n, false when it is not in the shape.
    bool read(const TNode* n) {
        for (; n->Kind == nkPlus || n->Kind == nkMinus; n = n->Child[0])
            if (!term(n->Child[1], n->Kind == nkMinus ? -1 : 1)) return false;
        if (!term(n, 1) || terms_.size() < 2 || !quotient_) return false;
        for (std::size_t i = 0; i < terms_.size(); ++i)
            for (std::size_t j = i + 1; j < terms_.size(); ++j)
                if (terms_[i].Exponents == terms_[j].Exponents) return false;
        return true;
    }

    const std::vector<TBaseTerm>& terms() const { return terms_; }
    const std::vector<std::string>& names() const { return names_; }

  private:
    bool term(const TNode* n, int sign) {
        TBaseTerm t{sign};
        if (n->Kind == nkDivide) {
            quotient_ = true;
            if (!factors(n->Child[0], 1, t) || !factors(n->Child[1], -1, t)) return false;
        } else if (!factors(n, 1, t)) {
            return false;
        }
        terms_.push_back(t);
        return true;
    }

    // A product of names, each once in the term.
    bool factors(const TNode* n, int exponent, TBaseTerm& t) {
        for (; n->Kind == nkTimes; n = n->Child[0])
            if (!factor(n->Child[1], exponent, t)) return false;
        return factor(n, exponent, t);
    }

    bool factor(const TNode* n, int exponent, TBaseTerm& t) {
        if (n->Kind != nkName || n->LongText != nullptr || isImaginaryUnit(n)) return false;
        const std::string text = n->Text.str();
        auto at = std::find(names_.begin(), names_.end(), text);
        if (at == names_.end()) {
            if (names_.size() == LargestNames) return false;
            at = names_.insert(names_.end(), text);
        }
        std::int8_t& e = t.Exponents[at - names_.begin()];
        if (e != 0) return false;
        e = static_cast<std::int8_t>(exponent);
        return true;
    }

    std::vector<TBaseTerm> terms_;
    std::vector<std::string> names_;
    bool quotient_ = false;
};

// The power of the base as a polynomial in the names (slot k) and their
// inverses (slot LargestNames + k), every sign made positive or not.
std::optional<Polynomial> powerOf(TCommand& command, const std::vector<TBaseTerm>& terms,
                                  int exponent, bool positive) {
    std::optional<Polynomial> sum;
    for (const TBaseTerm& t : terms) {
        Polynomial p = Polynomial::Constant(positive ? 1 : t.Sign, {});
        for (std::size_t k = 0; k < LargestNames; ++k) {
            if (t.Exponents[k] == 0) continue;
            const std::size_t slot = t.Exponents[k] > 0 ? k : LargestNames + k;
            if (!p.Multiply(command, Polynomial::Name(slot, {}))) return std::nullopt;
        }
        if (!sum)
            sum = p;
        else if (!sum->Add(command, p, 1))
            return std::nullopt;
    }
    if (!sum->Power(command, exponent)) return std::nullopt;
    return sum;
}

// The terms with each name's power and its inverse's put together, like
// terms collected; nullopt when a coefficient leaves the limit.
std::optional<std::vector<TLaurentTerm>> laurentTerms(TCommand& command, const Polynomial& p) {
    std::vector<TLaurentTerm> terms;
    for (const TTerm& t : p.Terms()) {
        TLaurentTerm l{{}, t.Coefficient};
        for (std::size_t k = 0; k < LargestNames; ++k)
            l.Exponents[k] = ExponentOf(t.Exponents, k) - ExponentOf(t.Exponents, LargestNames + k);
        terms.push_back(l);
    }
    command.CountWork(terms.size());
    auto before = [](const TLaurentTerm& a, const TLaurentTerm& b) {
        return a.Exponents < b.Exponents;
    };
    std::sort(terms.begin(), terms.end(), before);
    std::size_t kept = 0;
    for (std::size_t k = 0; k < terms.size();) {
        TLaurentTerm sum = terms[k];
        for (++k; k < terms.size() && terms[k].Exponents == sum.Exponents; ++k)
            sum.Coefficient += terms[k].Coefficient;
        if (sum.Coefficient > IntegerLimit || sum.Coefficient < -IntegerLimit) return std::nullopt;
        if (sum.Coefficient != 0) terms[kept++] = sum;
    }
    terms.resize(kept);
    return terms;
}

// The terms of the sum or difference chain n, as the base's reader counts them.
std::uint64_t sumTerms(const TNode* n) {
    std::uint64_t terms = 1;
    for (; n->Kind == nkPlus || n->Kind == nkMinus; n = n->Child[0])
        ++terms;
    return terms;
}

std::uint64_t products(std::uint64_t terms, int exponent) {
    std::uint64_t p = 1;
    for (int e = 0; e < exponent; ++e)
        p = terms != 0 && p > Saturated / terms ? Saturated : p * terms;
    return p;
}

using TExponents = std::array<int, LargestNames>;

// The denominator of a term: the inverse powers.
TExponents denominatorOf(const TLaurentTerm& t) {
    TExponents d{};
    for (std::size_t k = 0; k < LargestNames; ++k)
        d[k] = std::max(0, -t.Exponents[k]);
    return d;
}

// Whether x is y restricted to some of its names (y itself included): then
// x's tree is y's, a factor of it or one of its leading products.
bool isRestrictionOf(const TExponents& x, const TExponents& y) {
    for (std::size_t k = 0; k < LargestNames; ++k)
        if (x[k] != 0 && x[k] != y[k]) return false;
    return true;
}

// The common denominator the passes bring the sum to, term by term: the
// product of every term's denominator, as long as no denominator is another
// restricted to some of its names. Then none is ever found in the product
// built so far, nor that product in it, whatever the order of the terms, so
// that each step multiplies the two denominators (otherwise nullopt: the
// passes take such a term's denominator as a factor of the other).
std::optional<TExponents> productOfDenominators(TCommand& command,
                                                const std::vector<TLaurentTerm>& terms) {
    std::vector<TExponents> denominators;
    TExponents product{};
    for (const TLaurentTerm& t : terms) {
        const TExponents d = denominatorOf(t);
        if (d == TExponents{}) continue;
        for (const TExponents& e : denominators) {
            command.CountWork();
            if (isRestrictionOf(d, e) || isRestrictionOf(e, d)) return std::nullopt;
        }
        denominators.push_back(d);
        for (std::size_t k = 0; k < LargestNames; ++k)
            product[k] += d[k];
    }
    return product;
}

// The sum over the denominator: each term multiplied by the denominator, in
// the normal form the passes end with.
PNode quotientTree(TCommand& command, std::vector<TLaurentTerm> terms,
                   const TExponents& denominator, const std::vector<std::string>& names) {
    for (TLaurentTerm& t : terms)
        for (std::size_t k = 0; k < LargestNames; ++k)
            t.Exponents[k] += denominator[k];
    PNode numerator = LaurentSumTree(command, terms, names);
    PNode product = LaurentSumTree(command, {{denominator, 1}}, names);
    return JoinNodes(numerator, nkDivide, product);
}

} // namespace

TLaurentExpansion ExpandLaurentPower(TCommand& command, PNode root, std::uint64_t threshold) {
    if (root->Kind != nkPower || !IsUnfoldedExponent(root->Child[1]))
        return TLaurentExpansion::None;
    const int exponent = root->Child[1]->Value;
    // Counted before the base is read: most powers are too small.
    if (products(sumTerms(root->Child[0]), exponent) <= threshold) return TLaurentExpansion::None;
    BaseReader base;
    if (!base.read(root->Child[0])) return TLaurentExpansion::None;
    std::optional<Polynomial> positive = powerOf(command, base.terms(), exponent, true);
    if (!positive || !laurentTerms(command, *positive)) return TLaurentExpansion::None;
    std::optional<Polynomial> signedPower = powerOf(command, base.terms(), exponent, false);
    if (!signedPower) return TLaurentExpansion::None;
    std::optional<std::vector<TLaurentTerm>> terms = laurentTerms(command, *signedPower);
    if (!terms) return TLaurentExpansion::None;
    if (std::optional<TExponents> denominator = productOfDenominators(command, *terms)) {
        ReplaceNode(root, quotientTree(command, *terms, *denominator, base.names()));
        return TLaurentExpansion::Quotient;
    }
    ReplaceNode(root, LaurentSumTree(command, *terms, base.names()));
    return TLaurentExpansion::Sum;
}

} // namespace vorn
