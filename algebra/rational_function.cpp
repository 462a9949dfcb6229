// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebra/rational_function.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "approx/real_type.h"
#include "display/formula_text.h"
#include "exact/exact_calculation.h"
#include "exact/real_to_fraction.h"
#include "exact/unfounded_result.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

// A decimal as the exact calculation's fraction; false when it makes none.
bool realFraction(const TNode* n, std::int32_t& p, std::int32_t& q) {
    TReal x;
    if (!RealNodeTextToReal(n->Text.view(), x)) return false;
    RealToFraction(x, p, q);
    return q != 0;
}

bool onlyNumbers(const TNode* n) {
    if (n->Kind == nkInteger || n->Kind == nkReal) return true;
    if (n->Kind < nkPlus || n->Kind > nkPower) return false;
    return onlyNumbers(n->Child[0]) && onlyNumbers(n->Child[1]);
}

// The exponent of a power, when it is an integer or a formula of numbers whose
// exact value is one (x^(4/2)).
bool integerExponent(PNode x, std::int64_t& e) {
    if (!isInteger(x)) {
        if (!onlyNumbers(x)) return false;
        PNode value = ExactCalculation(x);
        const bool whole = isInteger(value);
        e = value->Value;
        FreeTree(value);
        return whole;
    }
    e = x->Value;
    return true;
}

// i squares to -1, rac(k) of a positive integer to k.
std::int64_t atomSquare(const TNode* atom) {
    if (isImaginaryUnit(atom)) return -1;
    if (isRoot(atom) && isInteger(atom->Child[0]) && atom->Child[0]->Value > 0)
        return atom->Child[0]->Value;
    return 0;
}

struct TFraction {
    IntegerPolynomial N, D;
};

// What the first walk decided at a node, for the second.
struct TDecision {
    int Atom = -1;             // the node is this atom (first-walk number)
    PNode Skeleton = nullptr;  // the node is read as this simplified tree
    std::int64_t Exponent = 0; // a power with this integer exponent
};

class Converter {
  public:
    ~Converter() {
        for (PNode s : owned_)
            FreeTree(s);
    }

    TConversion convert(PNode formula, TRationalFunction& f);

  private:
    void scan(PNode n, bool simplify);
    void scanAtom(PNode n, bool simplify);
    int atomOf(PNode atom);
    void numberAtoms(TRationalFunction& f);

    TFraction read(PNode n);
    TFraction sum(TFraction a, TFraction b, bool minus);
    TFraction product(TFraction a, TFraction b);
    TFraction quotient(TFraction a, TFraction b);
    TFraction power(TFraction a, std::int64_t e);
    IntegerPolynomial reduced(IntegerPolynomial p) const;
    void rationalise(TFraction& f) const;

    std::unordered_map<const TNode*, TDecision> decisions_;
    std::vector<PNode> owned_;
    std::map<std::string, int> atomNumbers_;
    std::vector<TAtom> atoms_;    // in first-walk order
    std::vector<int> variableOf_; // first-walk number -> ring variable
    std::vector<std::size_t> squareVariables_;
    std::vector<std::int64_t> squares_;
    PRing ring_;
    bool error_ = false;
    bool zeroDivisor_ = false;
};

void Converter::scan(PNode n, bool simplify) {
    switch (n->Kind) {
    case nkInteger:
        return;
    case nkReal: {
        std::int32_t p, q;
        if (!realFraction(n, p, q)) error_ = true;
        return;
    }
    case nkPlus:
    case nkMinus:
    case nkTimes:
    case nkDivide:
        scan(n->Child[0], simplify);
        scan(n->Child[1], simplify);
        return;
    case nkPower: {
        std::int64_t e;
        if (!integerExponent(n->Child[1], e)) return scanAtom(n, simplify);
        decisions_[n].Exponent = e;
        return scan(n->Child[0], simplify);
    }
    default:
        return scanAtom(n, simplify);
    }
}

// An atom simplified as the exact calculation does; one that simplifies into
// a skeleton is read as that (its own atoms are simplified already).
void Converter::scanAtom(PNode n, bool simplify) {
    if (!simplify || n->Kind == nkName) {
        decisions_[n].Atom = atomOf(n);
        return;
    }
    PNode s = ExactCalculation(n);
    owned_.push_back(s);
    if (HoldsErrorLeaf(s)) {
        error_ = true;
        return;
    }
    std::int64_t e;
    const bool skeleton = s->Kind == nkInteger || s->Kind == nkReal ||
                          (s->Kind >= nkPlus && s->Kind <= nkDivide) ||
                          (s->Kind == nkPower && integerExponent(s->Child[1], e));
    if (skeleton) {
        decisions_[n].Skeleton = s;
        scan(s, false);
    } else {
        decisions_[n].Atom = atomOf(s);
    }
}

int Converter::atomOf(PNode atom) {
    std::string text = FormulaText(atom);
    auto [at, added] = atomNumbers_.try_emplace(text, static_cast<int>(atoms_.size()));
    if (added) {
        TAtom a;
        a.Text = std::move(text);
        FlattenTree(atom, a.Tree);
        a.Square = atomSquare(atom);
        atoms_.push_back(std::move(a));
    }
    return at->second;
}

// The ring's variables are the atoms in the byte order of their texts.
void Converter::numberAtoms(TRationalFunction& f) {
    variableOf_.assign(atoms_.size(), 0);
    int k = 0;
    for (const auto& [text, number] : atomNumbers_) {
        variableOf_[number] = k++;
        f.Atoms.push_back(atoms_[number]);
        if (f.Atoms.back().Square != 0) {
            squareVariables_.push_back(f.Atoms.size() - 1);
            squares_.push_back(f.Atoms.back().Square);
        }
    }
    ring_ = MakePolynomialRing(atoms_.size());
}

TConversion Converter::convert(PNode formula, TRationalFunction& f) {
    scan(formula, true);
    if (error_) return TConversion::Error;
    numberAtoms(f);
    TFraction r = read(formula);
    if (!zeroDivisor_) rationalise(r);
    if (zeroDivisor_ || r.D.IsZero()) return TConversion::DividesByZero;
    f.Ring = ring_;
    f.Numerator = std::move(r.N);
    f.Denominator = std::move(r.D);
    return TConversion::Done;
}

TFraction Converter::read(PNode n) {
    const IntegerPolynomial one(ring_, 1);
    switch (n->Kind) {
    case nkInteger:
        return {IntegerPolynomial(ring_, n->Value), one};
    case nkReal: {
        std::int32_t p, q;
        realFraction(n, p, q);
        return {IntegerPolynomial(ring_, p), IntegerPolynomial(ring_, q)};
    }
    case nkPlus:
    case nkMinus:
        return sum(read(n->Child[0]), read(n->Child[1]), n->Kind == nkMinus);
    case nkTimes:
        return product(read(n->Child[0]), read(n->Child[1]));
    case nkDivide:
        return quotient(read(n->Child[0]), read(n->Child[1]));
    default:
        break;
    }
    const TDecision& d = decisions_.at(n);
    if (d.Skeleton != nullptr) return read(d.Skeleton);
    if (d.Atom >= 0) return {IntegerPolynomial::Variable(ring_, variableOf_[d.Atom]), one};
    return power(read(n->Child[0]), d.Exponent);
}

// Over the lowest common denominator.
TFraction Converter::sum(TFraction a, TFraction b, bool minus) {
    if (minus) b.N = -b.N;
    if (a.D == b.D) return {a.N + b.N, a.D};
    IntegerPolynomial g = a.D.IsOne() || b.D.IsOne() ? IntegerPolynomial(ring_, 1) : a.D.Gcd(b.D);
    IntegerPolynomial aRest = a.D, bRest = b.D;
    if (!g.IsOne()) {
        a.D.Divide(g, aRest);
        b.D.Divide(g, bRest);
    }
    return {reduced(a.N * bRest + b.N * aRest), reduced(aRest * b.D)};
}

TFraction Converter::product(TFraction a, TFraction b) {
    return {reduced(a.N * b.N), reduced(a.D * b.D)};
}

TFraction Converter::quotient(TFraction a, TFraction b) {
    if (b.N.IsZero()) zeroDivisor_ = true;
    if (zeroDivisor_) return {a.N, a.D};
    return {reduced(a.N * b.D), reduced(a.D * b.N)};
}

TFraction Converter::power(TFraction a, std::int64_t e) {
    if (e < 0) {
        if (a.N.IsZero()) zeroDivisor_ = true;
        if (zeroDivisor_) return a;
        std::swap(a.N, a.D);
        e = -e;
    }
    const auto u = static_cast<std::uint64_t>(e);
    return {reduced(a.N.Power(u)), reduced(a.D.Power(u))};
}

IntegerPolynomial Converter::reduced(IntegerPolynomial p) const {
    for (std::size_t k = 0; k < squareVariables_.size(); ++k)
        p = p.Reduced(squareVariables_[k], squares_[k]);
    return p;
}

// The denominator times its conjugate over each atom with a square holds it
// no more: (a + b·v)(a - b·v) = a^2 - b^2·v^2.
void Converter::rationalise(TFraction& f) const {
    for (std::size_t v : squareVariables_) {
        if (f.D.Degree(v) == 0) continue;
        IntegerPolynomial conjugate = f.D.Negated(v);
        f.N = reduced(f.N * conjugate);
        f.D = reduced(f.D * conjugate);
    }
}

} // namespace

TConversion ToRationalFunction(PNode formula, TRationalFunction& result) {
    Converter converter;
    return converter.convert(formula, result);
}

void ReduceRationalFunction(TRationalFunction& f) {
    IntegerPolynomial g = f.Numerator.Gcd(f.Denominator);
    if (!g.IsOne() && !g.IsZero()) {
        f.Numerator.Divide(g, f.Numerator);
        f.Denominator.Divide(g, f.Denominator);
    }
    if (f.Numerator.IsZero()) f.Denominator = IntegerPolynomial(f.Ring, 1);
    if (f.Denominator.Coefficient(0)[0] == '-') {
        f.Numerator = -f.Numerator;
        f.Denominator = -f.Denominator;
    }
}

bool IsSquareAtom(const TAtom& atom) {
    return atom.Square != 0;
}

} // namespace vorn
