// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "écriture usuelle": a formula written as a teacher writes it (2x, −b,
// a² + 2ab + b², 1,5, sin(π/6)), beside the design's writing. The writers
// (LaTeX, MathML) take their decisions from here, so that they agree.
#include <string>
#include <string_view>

#include "display/writer_rules.h"
#include "tree/node.h"

namespace vorn {

// Which writing a writer follows: the design's, or the usual one.
enum class TWriting : unsigned char { Design, Usual };

// A copy of the tree to write in the usual notation: a sum's terms that are
// negative (a + (−3)·x, a + (−1)·b) become differences, and the sums of a
// result (the right side of formula = result) are in the usual order, terms
// by decreasing degree, then alphabetically, numbers last. Its value is the
// tree's. The caller frees it.
PNode UsualPresentation(const TNode* root);

// A copy of n without the minus it starts with (3 for −3, b for (−1)·b, 3·x
// for (−3)·x); the caller frees it.
PNode UsualMagnitude(const TNode* n);

// X when n is the product (−1)·X, written −X; nullptr otherwise.
const TNode* NegatedFactor(const TNode* n);

// Whether a product's two factors are written side by side, without a sign:
// a number, a root or a name before a name, a call, a root or a bracket
// (2x, 2ab, 3√2, 2 sin(x)); a sign stays between numbers and before a number
// (2·3, x·2).
bool UsualJuxtaposed(const TNode* left, const TNode* right);

// Whether the usual text of n starts with a minus sign (−3, −b, −3x, −3/4).
bool UsualStartsWithMinus(const TNode* n);

// Where child index of parent goes in the usual writing: the design's place,
// but no brackets in an exponent, parentheses (not brackets) around a base
// that is a fraction, and parentheses around a child whose minus would be
// misread (a·(−b), (−3)²).
TChildPlace UsualPlaceChild(const TNode* parent, int index, bool parentLeading);

// A real's text (an nkReal's, "1.50000000", "-2.5E+20") in the usual writing.
struct TUsualNumber {
    bool Negative = false;
    std::string Digits; // with the decimal comma: "1,5", "3,333333333"
    int Exponent = 0;   // of ten, when Scientific
    bool Scientific = false;
};
// A number of the formula keeps its digits without trailing zeros; a value
// (the side after ≈) has at most 10 significant digits and is scientific
// beyond 10¹⁰ or below 10⁻⁴.
TUsualNumber UsualNumber(std::string_view realText, bool isValue);

// The usual LaTeX name of a function where it differs from the design's
// (\arccos, \arcsin, \arctan), or empty.
std::string_view UsualLatexFunction(std::string_view name);

} // namespace vorn
