// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebra/factored_form.h"

#include <algorithm>
#include <memory>

#include "exact/exact_calculation.h"
#include "exact/factorize_integer.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

struct TreeDeleter {
    void operator()(PNode n) const { FreeTree(n); }
};
using OwnedTree = std::unique_ptr<TNode, TreeDeleter>;

// A factor written: its polynomial, its multiplicity and its tree.
struct TWrittenFactor {
    IntegerPolynomial Base;
    std::int64_t Exponent;
    OwnedTree Tree; // nil when a coefficient passes IntegerLimit
};

// One side of the quotient: its number (the content and the factors in i and
// the rac(k) alone) and its other factors.
struct TSide {
    IntegerPolynomial Number{nullptr};
    std::vector<TWrittenFactor> Factors;
};

bool onlySquareAtoms(const IntegerPolynomial& p, const std::vector<TAtom>& atoms) {
    for (std::size_t v = 0; v < atoms.size(); ++v)
        if (!IsSquareAtom(atoms[v]) && p.Degree(v) > 0) return false;
    return true;
}

// Whether the term that vorn writes first has a negative coefficient:
// (-1)*x-1, (-2)*x^2+y.
bool firstTermNegative(const TNode* t) {
    while (t->Kind == nkPlus || t->Kind == nkMinus || t->Kind == nkTimes)
        t = t->Child[0];
    return t->Kind == nkInteger && t->Value < 0;
}

// Decimal texts compared as numbers.
int compareDecimals(const std::string& a, const std::string& b) {
    const bool na = a[0] == '-', nb = b[0] == '-';
    if (na != nb) return na ? -1 : 1;
    int c = a.size() != b.size() ? (a.size() < b.size() ? -1 : 1) : a.compare(b);
    c = c < 0 ? -1 : (c > 0 ? 1 : 0);
    return na ? -c : c;
}

// The factors' order: increasing degree, then fewer terms, then term by term
// from the highest (the higher exponent of the first atom first, then the
// smaller coefficient).
bool comesBefore(const TWrittenFactor& a, const TWrittenFactor& b) {
    if (a.Base.TotalDegree() != b.Base.TotalDegree())
        return a.Base.TotalDegree() < b.Base.TotalDegree();
    const std::size_t ta = a.Base.TermCount(), tb = b.Base.TermCount();
    if (ta != tb) return ta < tb;
    for (std::size_t k = 0; k < ta; ++k) {
        const Exponents ea = a.Base.TermExponents(k), eb = b.Base.TermExponents(k);
        if (ea != eb) return ea > eb;
        const int c = compareDecimals(a.Base.Coefficient(k), b.Base.Coefficient(k));
        if (c != 0) return c < 0;
    }
    return false;
}

// A side's exponent of a power: its exponent times the multiplicity.
std::uint64_t timesMultiplicity(std::int64_t e, std::uint64_t m) {
    const auto a = static_cast<std::uint64_t>(e < 0 ? -e : e);
    if (m > MaxExponent / a) throw PolynomialLimitError();
    return a * m;
}

// The signed exponents of the irreducible factors, before they are shared
// out between the sides.
using TNetFactors = std::vector<TWrittenFactor>;

// An irreducible factor to the power e (negative in the denominator), written
// with its first term positive; the sign this takes goes to the side's number.
void addIrreducible(TCommand& command, IntegerPolynomial q, std::int64_t e,
                    const std::vector<TAtom>& atoms, TSide& side, TNetFactors& net) {
    OwnedTree tree(PolynomialTree(command, q, atoms));
    if (tree != nullptr && firstTermNegative(tree.get())) {
        q = -q;
        tree.reset(PolynomialTree(command, q, atoms));
        if (e % 2 != 0) side.Number = -side.Number;
    }
    for (TWrittenFactor& f : net)
        if (f.Base == q) {
            f.Exponent += e;
            return;
        }
    net.push_back({std::move(q), e, std::move(tree)});
}

// base^e factored: its content and the factors in i and the rac(k) alone go
// to the number of e's side, the others to the net factors.
void addPower(TCommand& command, const TPower& p, const std::vector<TAtom>& atoms, TSide& numerator,
              TSide& denominator, TNetFactors& net) {
    TSide& side = p.Exponent > 0 ? numerator : denominator;
    std::string content;
    std::vector<IntegerPolynomial::Factor> factors = p.Base.Factorise(content);
    side.Number = side.Number * IntegerPolynomial::FromDecimal(p.Base.Ring(), content)
                                    .Power(timesMultiplicity(p.Exponent, 1));
    for (IntegerPolynomial::Factor& f : factors) {
        const std::uint64_t e = timesMultiplicity(p.Exponent, f.Exponent);
        if (onlySquareAtoms(f.Base, atoms))
            side.Number = ReduceSquares(side.Number * f.Base.Power(e), atoms);
        else
            addIrreducible(command, std::move(f.Base),
                           p.Exponent > 0 ? std::int64_t(e) : -std::int64_t(e), atoms, side, net);
    }
}

// The numbers of the two sides without a common factor, the denominator's
// positive.
void reduceNumbers(TSide& numerator, TSide& denominator) {
    IntegerPolynomial g = numerator.Number.Gcd(denominator.Number);
    if (!g.IsOne() && !g.IsZero()) {
        numerator.Number.Divide(g, numerator.Number);
        denominator.Number.Divide(g, denominator.Number);
    }
    if (denominator.Number.Coefficient(0)[0] == '-') {
        numerator.Number = -numerator.Number;
        denominator.Number = -denominator.Number;
    }
}

// number*factor^e*...: the number left out when it is 1 and factors follow;
// nil beyond IntegerLimit.
PNode sideTree(TCommand& command, TSide& side, const std::vector<TAtom>& atoms) {
    OwnedTree product;
    if (!side.Number.IsOne() || side.Factors.empty()) {
        product.reset(PolynomialTree(command, side.Number, atoms));
        if (product == nullptr) return nullptr;
    }
    for (TWrittenFactor& f : side.Factors) {
        if (f.Exponent > IntegerLimit || f.Tree == nullptr) return nullptr;
        PNode factor = f.Tree.release();
        if (f.Exponent > 1)
            factor = JoinNodes(factor, nkPower, NewInteger(static_cast<std::int32_t>(f.Exponent)));
        product.reset(product == nullptr ? factor : JoinNodes(product.release(), nkTimes, factor));
    }
    return product.release();
}

// A quotient of numbers in the exact calculation's form: 3/2, (1-i)/2.
PNode numberTree(TCommand& command, TSide& numerator, TSide& denominator,
                 const std::vector<TAtom>& atoms) {
    OwnedTree n(PolynomialTree(command, numerator.Number, atoms));
    OwnedTree d(PolynomialTree(command, denominator.Number, atoms));
    if (n == nullptr || d == nullptr) return nullptr;
    OwnedTree quotient(JoinNodes(n.release(), nkDivide, d.release()));
    return ExactCalculation(command, quotient.get());
}

} // namespace

PNode FactoredTree(TCommand& command, const TFactoredFunction& f) {
    TSide numerator{IntegerPolynomial(f.Ring, 1), {}},
        denominator{IntegerPolynomial(f.Ring, 1), {}};
    TNetFactors net;
    for (const TPower& p : f.Powers)
        addPower(command, p, f.Atoms, numerator, denominator, net);
    reduceNumbers(numerator, denominator);
    for (TWrittenFactor& w : net) {
        TSide& side = w.Exponent > 0 ? numerator : denominator;
        if (w.Exponent < 0) w.Exponent = -w.Exponent;
        if (w.Exponent != 0 && !numerator.Number.IsZero()) side.Factors.push_back(std::move(w));
    }
    for (TSide* side : {&numerator, &denominator})
        std::sort(side->Factors.begin(), side->Factors.end(), comesBefore);
    if (numerator.Factors.empty() && denominator.Factors.empty())
        return numberTree(command, numerator, denominator, f.Atoms);
    OwnedTree top(sideTree(command, numerator, f.Atoms));
    if (top == nullptr) return nullptr;
    if (denominator.Number.IsOne() && denominator.Factors.empty()) return top.release();
    PNode bottom = sideTree(command, denominator, f.Atoms);
    if (bottom == nullptr) return nullptr;
    return JoinNodes(top.release(), nkDivide, bottom);
}

void PrimeFactorProduct(TCommand& command, PNode integer) {
    FactorizeInteger(command, integer);
    if (integer->Kind != nkTimes || integer->Child[1]->Kind != nkTimes) return;
    // 2^3*(3^2*5) leans to the right; its factors are gathered from the left.
    std::vector<PNode> factors;
    const TNode* n = integer;
    for (; n->Kind == nkTimes; n = n->Child[1])
        factors.push_back(n->Child[0]);
    factors.push_back(const_cast<PNode>(n));
    PNode product = CopyTree(factors[0]);
    for (std::size_t k = 1; k < factors.size(); ++k)
        product = JoinNodes(product, nkTimes, CopyTree(factors[k]));
    ReplaceNode(integer, product);
}

} // namespace vorn
