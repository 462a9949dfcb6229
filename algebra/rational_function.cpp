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

// The range test relies on the order of the node kinds: each kind from nkPlus to nkPower must have
// two children.
bool onlyNumbers(const TNode* n) {
    if (n->Kind == nkInteger || n->Kind == nkReal) return true;
    if (n->Kind < nkPlus || n->Kind > nkPower) return false;
    return onlyNumbers(n->Child[0]) && onlyNumbers(n->Child[1]);
}

// The exponent of a power, when it is an integer or a formula of numbers whose
// exact value is one (x^(4/2)).
bool integerExponent(TCommand& command, PNode x, std::int64_t& e) {
    // The value e is meaningful only when the result is true. x^(1/2) gives false, and the whole
    // power then becomes an atom.
    if (!isInteger(x)) {
        if (!onlyNumbers(x)) return false;
        PNode value = ExactCalculation(command, x);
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
    // The result 0 means that the atom has no square to replace, which is what IsSquareAtom tests.
    if (isImaginaryUnit(atom)) return -1;
    if (isRoot(atom) && isInteger(atom->Child[0]) && atom->Child[0]->Value > 0)
        return atom->Child[0]->Value;
    return 0;
}

// What the first walk decided at a node, for the second.
struct TDecision {
    int Atom = -1;             // the node is this atom (first-walk number)
    PNode Skeleton = nullptr;  // the node is read as this simplified tree
    std::int64_t Exponent = 0; // a power with this integer exponent
};

// Converts one formula in two walks, because the ring must know its number of variables before a
// polynomial can be made. The scan finds the atoms and records a decision for each node that is
// not plain arithmetic; numberAtoms then makes the ring, and read builds the product from the same
// nodes and decisions. A converter serves for one conversion, since convert moves its atoms into
// the result.
class Converter {
  public:
    Converter(TCommand& command, bool multiplyOut) : command_(command), multiplyOut_(multiplyOut) {}
    ~Converter() {
        // The decisions point to these trees and to nodes inside them, so they must live until
        // read has finished.
        for (PNode s : owned_)
            FreeTree(s);
    }

    TConversion convert(PNode formula, TFactoredFunction& f);

  private:
    void scan(PNode n, bool simplify);
    void scanAtom(PNode n, bool simplify);
    int atomOf(PNode atom);
    void numberAtoms();

    TPowerProduct read(PNode n);
    TPowerProduct combine(TNodeKind kind, TPowerProduct a, const TPowerProduct& b);
    TPowerProduct multipliedOut(TNodeKind kind, const TPowerProduct& a, const TPowerProduct& b);
    TPowerProduct power(TPowerProduct a, std::int64_t e);
    TPowerProduct reduced(TPowerProduct p) const;
    TPowerProduct rationalised(TPowerProduct p) const;

    TCommand& command_;
    // Keyed by node address: the formula must not be changed or freed between the two walks.
    std::unordered_map<const TNode*, TDecision> decisions_;
    std::vector<PNode> owned_;
    // An ordered map, because numberAtoms takes the variables' order from it.
    std::map<std::string, int> atomNumbers_;
    std::vector<TAtom> atoms_;    // in first-walk order
    std::vector<int> variableOf_; // first-walk number -> ring variable
    // When this is empty, reduced and rationalised return their product untouched and its factors
    // survive.
    std::vector<std::size_t> squareVariables_;
    std::vector<TAtom> ringAtoms_; // by ring variable
    PRing ring_;
    bool multiplyOut_;
    bool error_ = false;
    // Once set, combine and power stop calculating and only hand a product back up the tree;
    // convert then reports the division by zero.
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
        // Without an integer exponent the power cannot be a polynomial's, so all of it is one atom
        // and its base is not scanned.
        if (!integerExponent(command_, n->Child[1], e)) return scanAtom(n, simplify);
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
    PNode s = ExactCalculation(command_, n);
    // Stored before the error test, so that the destructor frees the tree on each path.
    owned_.push_back(s);
    if (HoldsErrorLeaf(s)) {
        error_ = true;
        return;
    }
    std::int64_t e;
    // These are the kinds that scan and read can take apart. If rac(12) simplifies to 2*rac(3),
    // for example, it is read as 2 times the atom rac(3), and shares its variable with a rac(3)
    // written elsewhere.
    const bool skeleton = s->Kind == nkInteger || s->Kind == nkReal ||
                          (s->Kind >= nkPlus && s->Kind <= nkDivide) ||
                          (s->Kind == nkPower && integerExponent(command_, s->Child[1], e));
    if (skeleton) {
        decisions_[n].Skeleton = s;
        // The skeleton's nodes need decisions of their own before read can walk them.
        scan(s, false);
    } else {
        decisions_[n].Atom = atomOf(s);
    }
}

// Two nodes with the same text are the same atom. The number given to a new one is its place in
// atoms_, so the push_back must follow.
int Converter::atomOf(PNode atom) {
    std::string text = FormulaText(atom);
    auto [at, added] = atomNumbers_.try_emplace(text, static_cast<int>(atoms_.size()));
    if (added) {
        TAtom a;
        a.Text = std::move(text);
        // The atom outlives the converter's trees, so it carries its own flattened tree, which
        // BuildTree turns back into nodes.
        FlattenTree(atom, a.Tree);
        a.Square = atomSquare(atom);
        atoms_.push_back(std::move(a));
    }
    return at->second;
}

// The ring's variables are the atoms in the byte order of their texts.
void Converter::numberAtoms() {
    // If the walk meets y and then x, they are numbered 0 and 1, but x becomes ring variable 0 and
    // y variable 1: variableOf_ is {1, 0}. The variables thus do not depend on the order in which
    // the formula is written.
    variableOf_.assign(atoms_.size(), 0);
    int k = 0;
    for (const auto& [text, number] : atomNumbers_) {
        variableOf_[number] = k++;
        ringAtoms_.push_back(atoms_[number]);
        if (IsSquareAtom(ringAtoms_.back())) squareVariables_.push_back(ringAtoms_.size() - 1);
    }
    ring_ = MakePolynomialRing(atoms_.size());
}

TConversion Converter::convert(PNode formula, TFactoredFunction& f) {
    scan(formula, true);
    // Tested before the second walk, which relies on complete decisions and on decimals that have
    // a fraction.
    if (error_) return TConversion::Error;
    numberAtoms();
    TPowerProduct p = read(formula);
    if (!zeroDivisor_) p = rationalised(std::move(p));
    // The result is filled only after this test, so a failed conversion leaves it untouched.
    if (zeroDivisor_ || HoldsZeroBase(p, true)) return TConversion::DividesByZero;
    f.Atoms = std::move(ringAtoms_);
    f.Ring = ring_;
    f.Powers = std::move(p);
    return TConversion::Done;
}

TPowerProduct Converter::read(PNode n) {
    switch (n->Kind) {
    case nkInteger:
        return SinglePower(IntegerPolynomial(ring_, n->Value));
    case nkReal: {
        std::int32_t p, q;
        // The outcome needs no test here: scan has already tried the same node, and a failure
        // there ended the conversion.
        realFraction(n, p, q);
        // A decimal read as 1/2 becomes the single power 2^-1, as the base 1 is dropped.
        return MultiplyProducts(SinglePower(IntegerPolynomial(ring_, p)),
                                SinglePower(IntegerPolynomial(ring_, q), -1));
    }
    case nkPlus:
    case nkMinus:
    case nkTimes:
    case nkDivide:
        return combine(n->Kind, read(n->Child[0]), read(n->Child[1]));
    default:
        break;
    }
    // Exactly one case applies: a skeleton, an atom, or else a power with an integer exponent.
    const TDecision& d = decisions_.at(n);
    if (d.Skeleton != nullptr) return read(d.Skeleton);
    if (d.Atom >= 0) return SinglePower(IntegerPolynomial::Variable(ring_, variableOf_[d.Atom]));
    return power(read(n->Child[0]), d.Exponent);
}

TPowerProduct Converter::combine(TNodeKind kind, TPowerProduct a, const TPowerProduct& b) {
    // Must come before the division, which would turn the zero base into 0^-1.
    if (kind == nkDivide && HoldsZeroBase(b, false)) zeroDivisor_ = true;
    if (zeroDivisor_) return a;
    if (multiplyOut_) return reduced(multipliedOut(kind, a, b));
    switch (kind) {
    case nkPlus:
    case nkMinus:
        return reduced(AddProducts(a, b, kind == nkMinus, ring_));
    case nkTimes:
        return reduced(MultiplyProducts(std::move(a), b));
    default:
        // Division adds the opposite exponents, so equal bases cancel: x^3/x is x^2.
        return reduced(MultiplyProducts(std::move(a), RaiseProduct(b, -1)));
    }
}

// One quotient, nothing cancelled: the sum over the product of the
// denominators (or over the one they share), as a student first writes it.
TPowerProduct Converter::multipliedOut(TNodeKind kind, const TPowerProduct& a,
                                       const TPowerProduct& b) {
    const IntegerPolynomial na = ExpandSide(a, false, ring_), da = ExpandSide(a, true, ring_);
    const IntegerPolynomial nb = ExpandSide(b, false, ring_), db = ExpandSide(b, true, ring_);
    switch (kind) {
    case nkPlus:
    case nkMinus: {
        const bool minus = kind == nkMinus;
        // An equal denominator is kept once: 1/x + 2/x is 3/x, not 3*x/x^2, whereas 1/x + 1/y
        // becomes (y+x)/(x*y).
        if (da == db) return QuotientProduct(minus ? na - nb : na + nb, da);
        return QuotientProduct(minus ? na * db - nb * da : na * db + nb * da, da * db);
    }
    case nkTimes:
        return QuotientProduct(na * nb, da * db);
    default:
        return QuotientProduct(na * db, da * nb);
    }
}

TPowerProduct Converter::power(TPowerProduct a, std::int64_t e) {
    if (e < 0 && HoldsZeroBase(a, false)) zeroDivisor_ = true;
    if (zeroDivisor_) return a;
    // Exponent 0 is left to RaiseProduct, which gives the empty product, 1.
    if (multiplyOut_ && e != 0) {
        const IntegerPolynomial n = ExpandSide(a, false, ring_), d = ExpandSide(a, true, ring_);
        // A negative exponent swaps the two sides: (2/x)^-3 is x^3/8.
        const auto u = static_cast<std::uint64_t>(e < 0 ? -e : e);
        return reduced(e > 0 ? QuotientProduct(n.Power(u), d.Power(u))
                             : QuotientProduct(d.Power(u), n.Power(u)));
    }
    return reduced(RaiseProduct(std::move(a), e));
}

// With atoms that have a square, the product is kept multiplied out as one
// quotient, so that no square of them stays in it.
TPowerProduct Converter::reduced(TPowerProduct p) const {
    // One atom with a square anywhere in the formula is enough to multiply out each step,
    // including those that do not contain it.
    if (squareVariables_.empty()) return p;
    IntegerPolynomial n = ReduceSquares(ExpandSide(p, false, ring_), ringAtoms_);
    IntegerPolynomial d = ReduceSquares(ExpandSide(p, true, ring_), ringAtoms_);
    return MultiplyProducts(SinglePower(std::move(n)), SinglePower(std::move(d), -1));
}

// The denominator times its conjugate over each atom with a square holds it
// no more: (a + b·v)(a - b·v) = a^2 - b^2·v^2.
TPowerProduct Converter::rationalised(TPowerProduct p) const {
    if (squareVariables_.empty()) return p;
    IntegerPolynomial n = ExpandSide(p, false, ring_), d = ExpandSide(p, true, ring_);
    // For 1/(1+v) with v^2 = 2, the conjugate is 1-v, the numerator becomes 1-v and the
    // denominator 1-2 = -1. The denominator has degree 1 at most in v, since each earlier step
    // reduced it. An atom removed here does not come back, because later conjugates are made from
    // a denominator without it.
    for (std::size_t v : squareVariables_) {
        if (d.Degree(v) == 0) continue;
        IntegerPolynomial conjugate = d.Negated(v);
        n = ReduceSquares(n * conjugate, ringAtoms_);
        d = ReduceSquares(d * conjugate, ringAtoms_);
    }
    return MultiplyProducts(SinglePower(std::move(n)), SinglePower(std::move(d), -1));
}

} // namespace

TConversion ToFactoredFunction(TCommand& command, PNode formula, TFactoredFunction& result) {
    Converter converter(command, false);
    return converter.convert(formula, result);
}

// Common factors can remain in the result: x^2/x keeps x^2 over x until ReduceRationalFunction
// cancels them.
TConversion ToRationalFunction(TCommand& command, PNode formula, TRationalFunction& result) {
    TFactoredFunction f;
    Converter converter(command, true);
    const TConversion outcome = converter.convert(formula, f);
    if (outcome != TConversion::Done) return outcome;
    // Both sides are expanded before f.Ring is moved away.
    result.Numerator = ExpandSide(f.Powers, false, f.Ring);
    result.Denominator = ExpandSide(f.Powers, true, f.Ring);
    result.Atoms = std::move(f.Atoms);
    result.Ring = std::move(f.Ring);
    return TConversion::Done;
}

void ReduceRationalFunction(TRationalFunction& f) {
    IntegerPolynomial g = f.Numerator.Gcd(f.Denominator);
    // The gcd is 0 only when both sides are 0, and nothing can be divided by it. Otherwise it
    // divides both exactly, so the results of Divide are not tested.
    if (!g.IsOne() && !g.IsZero()) {
        f.Numerator.Divide(g, f.Numerator);
        f.Denominator.Divide(g, f.Denominator);
    }
    // Zero has one form, 0/1.
    if (f.Numerator.IsZero()) f.Denominator = IntegerPolynomial(f.Ring, 1);
    // The denominator's first coefficient is made positive by changing both signs: (1-v)/(-1)
    // becomes (v-1)/1. The denominator must not be zero, as it needs a first term.
    if (f.Denominator.Coefficient(0)[0] == '-') {
        f.Numerator = -f.Numerator;
        f.Denominator = -f.Denominator;
    }
}

bool IsSquareAtom(const TAtom& atom) {
    return atom.Square != 0;
}

// The atoms must be in ring variable order, because v is both the index in the list and the
// variable's number. With v^2 = 2, v^3 becomes 2*v.
IntegerPolynomial ReduceSquares(IntegerPolynomial p, const std::vector<TAtom>& atoms) {
    for (std::size_t v = 0; v < atoms.size(); ++v)
        if (IsSquareAtom(atoms[v])) p = p.Reduced(v, atoms[v].Square);
    return p;
}

} // namespace vorn
