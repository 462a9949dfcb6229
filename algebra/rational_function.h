// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A formula as a rational function of its atoms: numerator and denominator,
// polynomials with integer coefficients of any size (algebra/
// integer_polynomial.h), and back to trees written as vorn writes formulas.
//
// The rational skeleton is made of integers, decimals (the exact
// calculation's fractions: 0.5 is 1/2), sums, differences, products,
// quotients and powers whose exponent is an integer (or a formula of numbers
// whose exact value is one: x^(4/2)). Every other subterm is an atom: a name,
// i, rac(2), sin(x), x^(1/2), abs(y)... An atom is first simplified as the
// exact calculation does and then known by its formula text; one that
// simplifies into a skeleton (rac(8) = 2*rac(2), sin(pi/6) = 1/2) is read as
// that skeleton. The atoms are the ring's variables, numbered in the byte
// order of their texts.
//
// i and rac(k) of a positive integer k are atoms with a square (-1, k): the
// polynomials never hold their square (i^2 = -1) and the denominator is freed
// of them (1/(1+i) = (1-i)/2), multiplying both sides by its conjugates.
//
// Use (under GuardCommand, as every calculation runs):
//     TRationalFunction f;
//     if (ToRationalFunction(formula, f) != TConversion::Done) ...;
//     ... f.Numerator, f.Denominator, f.Atoms ...
//     PNode tree = PolynomialTree(f.Numerator, f.Atoms); // nil when a number
//     ...                                                 // passes IntegerLimit
//     FreeTree(tree);
// Operations on polynomials may throw PolynomialLimitError (numbers beyond
// what the algebra computes) and WorkLimitError (the command's budget).
#include <cstdint>
#include <string>
#include <vector>

#include "algebra/integer_polynomial.h"
#include "algebra/power_product.h"
#include "exact/calculation_steps.h"
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

struct TAtom {
    std::string Text;            // the simplified atom's formula text (UTF-8)
    std::vector<TStepNode> Tree; // the simplified atom, outside the node store
    std::int64_t Square = 0;     // its square when it is i (-1) or rac(k) (k); else 0
};

struct TRationalFunction {
    std::vector<TAtom> Atoms; // variable k of the ring is Atoms[k]
    PRing Ring;
    IntegerPolynomial Numerator{nullptr};
    IntegerPolynomial Denominator{nullptr}; // never zero, free of i and the rac(k)
};

// The same, its products and powers not multiplied out: (x+1)^1000/x is
// (x+1)^1000·x^(-1). Only sums are, over the least common denominator. With
// atoms that have a square it is one quotient, multiplied out.
struct TFactoredFunction {
    std::vector<TAtom> Atoms;
    PRing Ring;
    TPowerProduct Powers;
};

enum class TConversion {
    Done,
    DividesByZero, // a denominator or a negative power of zero (1/(x-x), 0^(-1))
    Error,         // an atom or a decimal that the exact calculation makes ERREUR
};

// The formula's rational function multiplied out over one denominator,
// nothing cancelled: 1/x+1/x^2 is (x^2+x)/x^3, numerator and denominator may
// have a common factor. A relation (=, ≈) is an atom.
TConversion ToRationalFunction(TCommand& command, PNode formula, TRationalFunction& result);
TConversion ToFactoredFunction(TCommand& command, PNode formula, TFactoredFunction& result);

// Numerator and denominator divided by their gcd, the denominator's leading
// coefficient made positive.
void ReduceRationalFunction(TRationalFunction& f);

// The polynomial as a tree in vorn's written form (the exact calculation's
// normal form: x^2-5*x+6, 2*i*x+1); nil when a coefficient or an exponent is
// beyond IntegerLimit. The caller owns the tree.
PNode PolynomialTree(TCommand& command, const IntegerPolynomial& p,
                     const std::vector<TAtom>& atoms);

// numerator/denominator as a tree in vorn's written form, the quotient left
// out when the denominator is 1; nil as above.
PNode RationalTree(TCommand& command, const TRationalFunction& f);

// The variables of the ring that have a square (i, rac(k)).
bool IsSquareAtom(const TAtom& atom);

// Every square of i or of a rac(k) among the atoms replaced by its value.
IntegerPolynomial ReduceSquares(IntegerPolynomial p, const std::vector<TAtom>& atoms);

} // namespace vorn
