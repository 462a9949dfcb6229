// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebra/polynomial_roots.h"

#include <algorithm>
#include <cmath>

#include "algebra/exact_roots.h"
#include "algebra/integer_polynomial.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

TCoefficients coefficientsOf(const IntegerPolynomial& p) {
    TCoefficients c(p.Degree(0) + 1, "0");
    for (std::size_t t = 0; t < p.TermCount(); ++t)
        c[p.TermExponents(t)[0]] = p.Coefficient(t);
    return c;
}

// A polynomial with Gaussian coefficients in the ring, with its irreducible
// factors over the integers: those of its norm Real^2 + Imaginary^2, which
// has the same roots and their conjugates (of Real itself when it is real).
struct Polynomial {
    Polynomial(const PRing& ring, const TGaussianCoefficients& c)
        : coefficients(c), real(PolynomialOf(ring, c.Real)),
          imaginary(PolynomialOf(ring, c.Imaginary)) {
        std::string content;
        const IntegerPolynomial norm =
            imaginary.IsZero() ? real : real * real + imaginary * imaginary;
        for (auto& f : norm.Factorise(content))
            if (f.Base.Degree(0) > 0) factors.push_back(std::move(f.Base));
    }
    // Whether every root of the factor is one of this polynomial's.
    bool divisibleBy(const IntegerPolynomial& f) const {
        IntegerPolynomial q(nullptr);
        return real.Divide(f, q) && imaginary.Divide(f, q);
    }
    bool hasFactor(const IntegerPolynomial& f) const {
        return std::find(factors.begin(), factors.end(), f) != factors.end();
    }
    TGaussianCoefficients coefficients;
    IntegerPolynomial real, imaginary;
    std::vector<IntegerPolynomial> factors;
};

PNode decimalNode(const std::string& text) {
    if (text.size() <= TText::Capacity) {
        PNode n = NewReal(0);
        n->Text = text;
        return n;
    }
    PNode n = NewNode();
    n->Kind = nkText;
    SetLongText(n, text);
    return n;
}

// A: 1.16730398; A-B*i or A+B*i with B's magnitude.
PNode approximateValue(const TApproximateRoot& r) {
    if (r.IsReal) return decimalNode(r.Real);
    const bool minus = r.Imaginary[0] == '-';
    PNode b = decimalNode(minus ? r.Imaginary.substr(1) : r.Imaginary);
    return JoinNodes(decimalNode(r.Real), minus ? nkMinus : nkPlus,
                     JoinNodes(b, nkTimes, NewName(ImaginaryName)));
}

// The roots of one irreducible factor that are roots of p and of no excluded
// polynomial: exact when the factor has degree 2 at most.
bool factorRoots(const IntegerPolynomial& f, const Polynomial& p,
                 const std::vector<Polynomial>& excluded, std::vector<TSolutionRoot>& roots) {
    std::vector<TGaussianCoefficients> splitters;
    std::vector<bool> keepZeros;
    if (!p.divisibleBy(f)) splitters.push_back(p.coefficients), keepZeros.push_back(true);
    for (const Polynomial& e : excluded) {
        if (!e.hasFactor(f)) continue;
        if (e.divisibleBy(f)) return true; // every root of f is excluded
        splitters.push_back(e.coefficients), keepZeros.push_back(false);
    }
    const TCoefficients c = coefficientsOf(f);
    std::vector<TExactRoot> exact = ExactRoots(c);
    if (splitters.empty() && !exact.empty()) {
        for (const TExactRoot& r : exact)
            roots.push_back({r.Value, true, r.IsReal, r.RealValue, r.ImaginaryValue});
        return true;
    }
    std::vector<TApproximateRoot> approximate;
    const bool found = CertifiedRoots(c, splitters, approximate);
    for (std::size_t k = 0; found && k < approximate.size(); ++k) {
        const TApproximateRoot& a = approximate[k];
        bool kept = true;
        for (std::size_t s = 0; s < splitters.size(); ++s)
            kept = kept && a.ZeroOf[s] == keepZeros[s];
        if (!kept) continue;
        PNode value = exact.empty() ? approximateValue(a) : CopyTree(exact[k].Value);
        roots.push_back({value, !exact.empty(), a.IsReal, a.RealValue, a.ImaginaryValue});
    }
    for (TExactRoot& r : exact)
        FreeTree(r.Value);
    return found;
}

// Real parts that round to the same 8 decimals are the same part: the
// imaginary parts order the roots.
bool rootOrder(const TSolutionRoot& a, const TSolutionRoot& b) {
    if (a.IsReal != b.IsReal) return a.IsReal;
    const double ra = std::round(a.RealValue * 1e8), rb = std::round(b.RealValue * 1e8);
    if (ra != rb) return ra < rb;
    return a.ImaginaryValue < b.ImaginaryValue;
}

} // namespace

IntegerPolynomial PolynomialOf(const PRing& ring, const TCoefficients& c) {
    IntegerPolynomial p(ring), x = IntegerPolynomial::Variable(ring, 0);
    for (std::size_t k = c.size(); k-- > 0;)
        p = p * x + IntegerPolynomial::FromDecimal(ring, c[k]);
    return p;
}

bool PolynomialRoots(const TGaussianCoefficients& p,
                     const std::vector<TGaussianCoefficients>& excluded,
                     std::vector<TSolutionRoot>& roots) {
    const PRing ring = MakePolynomialRing(1);
    const Polynomial polynomial(ring, p);
    std::vector<Polynomial> exclusions;
    for (const TGaussianCoefficients& e : excluded)
        exclusions.emplace_back(ring, e);
    for (const IntegerPolynomial& f : polynomial.factors) {
        if (!factorRoots(f, polynomial, exclusions, roots)) {
            FreeRoots(roots);
            return false;
        }
    }
    SortRoots(roots);
    return true;
}

bool DivisorRoots(const std::vector<TGaussianCoefficients>& divisors,
                  std::vector<TSolutionRoot>& roots) {
    for (std::size_t k = 0; k < divisors.size(); ++k) {
        // Each divisor's roots but those of the divisors before it.
        std::vector<TGaussianCoefficients> before(divisors.begin(), divisors.begin() + k);
        std::vector<TSolutionRoot> own;
        if (!PolynomialRoots(divisors[k], before, own)) {
            FreeRoots(roots);
            return false;
        }
        roots.insert(roots.end(), own.begin(), own.end());
    }
    SortRoots(roots);
    return true;
}

void SortRoots(std::vector<TSolutionRoot>& roots) {
    std::sort(roots.begin(), roots.end(), rootOrder);
}

void FreeRoots(std::vector<TSolutionRoot>& roots) {
    for (TSolutionRoot& r : roots)
        FreeTree(r.Value);
    roots.clear();
}

} // namespace vorn
