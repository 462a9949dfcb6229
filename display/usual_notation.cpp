// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/usual_notation.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

#include "display/formula_text.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

// The most significant digits a value is written with.
constexpr int ValueDigits = 10;
// Values at or beyond 10^10, or below 10^-4, are written in scientific notation.
constexpr int LargestFixedExponent = 10;
constexpr int SmallestFixedExponent = -4;

// addFactor counts these names as numbers, so that 2·pi is placed with the numbers at the end of a
// result and not among the terms in x.
bool isConstantName(const TNode* n) {
    return n->Kind == nkName && (n->Text == "pi" || n->Text == "e" || isImaginaryUnit(n));
}

// A term of a sum: its sign and what is left without it.
struct TTerm {
    bool Negative;
    PNode Magnitude;
};

// The leftmost factor of a product or quotient, where its sign is written.
PNode* leadingFactor(PNode* n) {
    // Gives the address of the slot that holds the factor, not the node, so that unsigned_ can put
    // another node there. For ((−3)·x)/4 it goes down through the quotient and the product to the
    // slot of −3.
    while (((*n)->Kind == nkTimes || (*n)->Kind == nkDivide) && (*n)->Count == 2)
        n = &(*n)->Child[0];
    return n;
}

// Takes the sign off a term: −3 → 3, (−1)·x → x, (−3)·x → 3·x, (−3)/4 → 3/4.
TTerm unsigned_(PNode term) {
    // When term is no product or quotient, lead is the address of term itself, and a replacement
    // written through it is what gets returned.
    PNode* lead = leadingFactor(&term);
    if ((*lead)->Kind == nkReal && !(*lead)->Text.empty() && (*lead)->Text[0] == '-') {
        (*lead)->Text = (*lead)->Text.view().substr(1);
        return {true, term};
    }
    // INT32_MIN has no opposite in 32 bits, so such a term keeps its minus and counts as not
    // negative.
    if (!isNegativeInteger(*lead) || (*lead)->Value == INT32_MIN) return {false, term};
    // Goes down the same path again to stop one level above lead, at the node whose left child is
    // the signed number.
    PNode* product = &term;
    while (lead != &term && &(*product)->Child[0] != lead)
        product = &(*product)->Child[0];
    // Only a product can lose its −1: (−1)/4 needs a numerator and becomes 1/4 further down.
    if ((*lead)->Value == -1 && lead != &term && (*product)->Kind == nkTimes) {
        // The −1 of (−1)·X: the product becomes X.
        PNode rest = (*product)->Child[1];
        (*product)->Child[1] = nullptr;
        (*product)->Count = 1;
        // X was taken out and Count lowered first, so this frees the product and its −1 but not X.
        // In ((−1)·x)·y the inner product is replaced by x, which leaves x·y.
        FreeTree(*product);
        *product = rest;
        return {true, term};
    }
    PNode positive = NewInteger(-(*lead)->Value);
    FreeTree(*lead);
    *lead = positive;
    return {true, term};
}

// Takes n apart: its nodes go to terms or are freed, so the caller must not use n afterwards. Only
// the left side is opened; a sum on the right, as in a − (b + c), stays one term.
void collectTerms(PNode n, bool negative, std::vector<TTerm>& terms) {
    if ((n->Kind == nkPlus || n->Kind == nkMinus) && n->Count == 2) {
        // The left side goes first, so the terms come out in the order they are written.
        collectTerms(n->Child[0], negative, terms);
        // a + (−3) is written a − 3; a − (−3) keeps its parentheses.
        TTerm right = n->Kind == nkPlus ? unsigned_(n->Child[1]) : TTerm{false, n->Child[1]};
        // Two signs cancel: the one taken off the term and the one of the operator. In a + (−3)
        // only the first is set and the term is negative; in a − b only the second is.
        right.Negative = right.Negative != (negative != (n->Kind == nkMinus));
        terms.push_back(right);
        // The children now belong to the terms, so the node is let go without them.
        n->Count = 0;
        FreeNode(n);
        return;
    }
    TTerm first = unsigned_(n);
    first.Negative = first.Negative != negative;
    terms.push_back(first);
}

// What orders a result's terms: the names and their exponents, their degree,
// and whether the term is a number.
struct TOrderKey {
    // For 3·x²·y, Degree is 3 and Names holds x with 2 and y with 1; the coefficient leaves no
    // trace.
    int Degree = 0;
    std::map<std::string, int> Names;
    bool Numeric = true;
    bool Imaginary = false; // a number times i, after the real numbers (3 + 2i)
};

// Adds one factor's share to the key, going through products and quotients. Names under a fraction
// bar do not count: x/2 has degree 1, while 1/x has degree 0 but is no number, so it still comes
// before the numbers.
void addFactor(const TNode* f, TOrderKey& key) {
    if ((f->Kind == nkTimes || f->Kind == nkDivide) && f->Count == 2) {
        addFactor(f->Child[0], key);
        if (f->Kind == nkTimes)
            addFactor(f->Child[1], key);
        else if (f->Child[1]->Kind != nkInteger)
            key.Numeric = false;
        return;
    }
    // The imaginary unit is also a constant name, so it must be noted before the return below.
    if (isImaginaryUnit(f)) key.Imaginary = true;
    if (f->Kind == nkInteger || f->Kind == nkReal || isConstantName(f)) return;
    int exponent = 1;
    const TNode* base = f;
    if (f->Kind == nkPower && f->Count == 2 && isInteger(f->Child[1]) && f->Child[1]->Value > 0) {
        exponent = f->Child[1]->Value;
        base = f->Child[0];
    }
    key.Numeric = false;
    // A call, a sum in parentheses or a power with another exponent adds no degree; it only keeps
    // the term from being a number.
    if (base->Kind != nkName) return;
    key.Names[std::string(base->Text.view())] += exponent;
    key.Degree += exponent;
}

// Decreasing degree, then alphabetically (a² before ab before b²), numbers last.
bool comesBefore(const TOrderKey& a, const TOrderKey& b) {
    // When just one of the two is a number, the other goes first.
    if (a.Numeric != b.Numeric) return b.Numeric;
    if (a.Numeric) return !a.Imaginary && b.Imaginary;
    if (a.Degree != b.Degree) return a.Degree > b.Degree;
    // The map gives the names alphabetically, so a²b comes before ab²: same degree, same first
    // name, larger exponent.
    auto i = a.Names.begin(), j = b.Names.begin();
    for (; i != a.Names.end() && j != b.Names.end(); ++i, ++j) {
        if (i->first != j->first) return i->first < j->first;
        if (i->second != j->second) return i->second > j->second;
    }
    // Neither comes before the other, and the stable sort then keeps them as they were written.
    return false;
}

// The first term has no operator before it to carry its sign: 3 becomes −3, and x becomes (−1)·x,
// the form NegatedFactor recognises.
PNode negated(PNode magnitude) {
    if (magnitude->Kind == nkInteger) {
        PNode n = NewInteger(-magnitude->Value);
        FreeTree(magnitude);
        return n;
    }
    return JoinNodes(NewInteger(-1), nkTimes, magnitude);
}

// Needs one term at least, which collectTerms gives. The sum leans left again, and takes over the
// magnitudes.
PNode rebuiltSum(std::vector<TTerm>& terms) {
    PNode sum = terms[0].Negative ? negated(terms[0].Magnitude) : terms[0].Magnitude;
    for (std::size_t k = 1; k < terms.size(); ++k)
        sum = JoinNodes(sum, terms[k].Negative ? nkMinus : nkPlus, terms[k].Magnitude);
    return sum;
}

// Sums become differences where a term is negative, and take the usual order
// inside a result.
PNode presented(PNode n, bool ordered) {
    // Children first: a left sum rebuilt as (−1)·b + c is opened again below, and its leading sign
    // is taken off once more.
    for (int k = 0; k < n->Count; ++k)
        n->Child[k] = presented(n->Child[k], ordered);
    if (!((n->Kind == nkPlus || n->Kind == nkMinus) && n->Count == 2)) return n;
    std::vector<TTerm> terms;
    collectTerms(n, false, terms);
    if (ordered) {
        std::vector<TOrderKey> keys(terms.size());
        for (std::size_t k = 0; k < terms.size(); ++k)
            addFactor(terms[k].Magnitude, keys[k]);
        std::vector<std::size_t> order(terms.size());
        for (std::size_t k = 0; k < order.size(); ++k)
            order[k] = k;
        // Indices are sorted rather than terms, so that keys[k] goes on describing terms[k] during
        // the sort.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return comesBefore(keys[a], keys[b]);
        });
        std::vector<TTerm> sorted;
        for (std::size_t k : order)
            sorted.push_back(terms[k]);
        terms = sorted;
    }
    return rebuiltSum(terms);
}

// The last atom written of a product's left factor, the first of its right.
const TNode* trailingAtom(const TNode* n) {
    while (n->Kind == nkTimes && n->Count == 2)
        n = n->Child[1];
    return n;
}
const TNode* leadingAtom(const TNode* n) {
    while ((n->Kind == nkTimes || n->Kind == nkPower) && n->Count == 2)
        n = n->Child[0];
    return n;
}

// Written against its neighbour, a name of several letters would read as a product of one-letter
// names.
bool isLongName(const TNode* n) {
    return n->Kind == nkName && n->Text.size() > 1 && n->Text != "pi";
}

} // namespace

// Needs a root that is not null. The work is done on a copy, so the caller's tree keeps its form.
// In "formula = result ≈ value" the equation is the left child of ≈, and the value on the right is
// left alone.
PNode UsualPresentation(const TNode* root) {
    PNode copy = CopyTree(const_cast<PNode>(root));
    PNode equation = copy->Kind == nkApprox && copy->Count == 2 ? copy->Child[0] : copy;
    if (equation->Kind == nkEqual && equation->Count == 2) {
        equation->Child[0] = presented(equation->Child[0], false);
        equation->Child[1] = presented(equation->Child[1], true);
        return copy;
    }
    return presented(copy, false);
}

PNode UsualMagnitude(const TNode* n) {
    return unsigned_(CopyTree(const_cast<PNode>(n))).Magnitude;
}

// Only an integer −1 on the left counts, so (−3)·x gives nullptr. The pointer returned leads into
// n and must not be freed on its own.
const TNode* NegatedFactor(const TNode* n) {
    return n->Kind == nkTimes && n->Count == 2 && isInteger(n->Child[0], -1) ? n->Child[1]
                                                                             : nullptr;
}

bool UsualJuxtaposed(const TNode* left, const TNode* right) {
    const TNode* before = trailingAtom(left);
    // A power standing alone is kept whole here and opened below: in 2·x² the base x decides and
    // no sign is needed, in 2·3² the base 3 asks for one.
    const TNode* after = right->Kind == nkTimes ? leadingAtom(right) : right;
    if (isLongName(before) || isLongName(leadingAtom(after))) return false;
    if (after->Kind == nkPower && after->Count == 2) after = after->Child[0];
    switch (after->Kind) {
    case nkName:
        return before->Kind != nkError;
    case nkFunction:
        return true;
    case nkPlus:
    case nkMinus:
        return true; // written in parentheses
    default:
        return false;
    }
}

bool UsualStartsWithMinus(const TNode* n) {
    if (n->Kind == nkInteger) return n->Value < 0;
    if (n->Kind == nkReal) return !n->Text.empty() && n->Text[0] == '-';
    if (NegatedFactor(n) != nullptr) return true;
    bool chain =
        n->Kind == nkTimes || n->Kind == nkDivide || n->Kind == nkPlus || n->Kind == nkMinus;
    // The left end is written first, so it alone decides: −3/4 starts with a minus, 3 − x does
    // not.
    return chain && n->Count == 2 && UsualStartsWithMinus(n->Child[0]);
}

TChildPlace UsualPlaceChild(const TNode* parent, int index, bool parentLeading) {
    // An exponent is set apart by its raised position and needs no fence.
    if (parent->Kind == nkPower && index == 1) return {TFence::None, false};
    TChildPlace place = PlaceChild(parent, index, parentLeading);
    if (place.fence == TFence::Brackets) place.fence = TFence::Parens;
    // PlaceChild fences a negative number by itself; this also catches a longer child that begins
    // with a minus, such as (−1)·b. Inside the new parentheses the minus can no longer be misread,
    // so leading becomes false.
    if (place.fence == TFence::None && place.leading && UsualStartsWithMinus(parent->Child[index]))
        return {TFence::Parens, false};
    return place;
}

// "-2.5E+20" gives the digits 25 and the scale 21, the count of digits before the point; written
// scientifically, that is Negative, "2,5" and Exponent 20.
TUsualNumber UsualNumber(std::string_view text, bool isValue) {
    TUsualNumber number;
    if (!text.empty() && text[0] == '-') {
        number.Negative = true;
        text.remove_prefix(1);
    }
    std::size_t e = text.find('E');
    int exponent =
        e == std::string_view::npos ? 0 : std::atoi(std::string(text.substr(e + 1)).c_str());
    std::string_view mantissa = text.substr(0, e);
    std::size_t point = mantissa.find('.');
    std::string whole(mantissa.substr(0, point));
    std::string fraction(point == std::string_view::npos ? "" : mantissa.substr(point + 1));
    // digits × 10^(scale − digits count): the number as one run of digits.
    std::string digits = whole + fraction;
    int scale = static_cast<int>(whole.size()) + exponent;
    std::size_t first = digits.find_first_not_of('0');
    // Zero loses its sign and any exponent: "-0.00" is written 0.
    if (first == std::string::npos) {
        number.Negative = false;
        number.Digits = "0";
        return number;
    }
    digits = digits.substr(first);
    // Each leading zero dropped moves the point: 0.025 becomes 25 with scale −1, written later as
    // "0,", one zero and 25.
    scale -= static_cast<int>(first);
    if (isValue && digits.size() > ValueDigits) {
        // The eleventh digit decides the rounding, and the carry runs left through the nines.
        bool up = digits[ValueDigits] >= '5';
        digits.resize(ValueDigits);
        for (int k = ValueDigits - 1; up && k >= 0; --k) {
            up = digits[k] == '9';
            digits[k] = up ? '0' : char(digits[k] + 1);
        }
        // All ten digits were nines and are now zeros: 99999999995 becomes 1000000000 with the
        // scale raised from 11 to 12.
        if (up) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++scale;
        }
    }
    // Tested after rounding, which can raise the scale. For a value, 0.0001 has scale −3 and stays
    // fixed, 0.00009 has scale −4 and does not. A text with an E stays scientific in both cases.
    number.Scientific =
        (isValue && (scale > LargestFixedExponent || scale <= SmallestFixedExponent)) ||
        e != std::string_view::npos;
    if (number.Scientific) {
        number.Exponent = scale - 1;
        scale = 1;
    }
    std::string out;
    if (scale <= 0)
        out = "0," + std::string(-scale, '0') + digits;
    else if (scale >= static_cast<int>(digits.size()))
        out = digits + std::string(scale - digits.size(), '0');
    else
        out = digits.substr(0, scale) + "," + digits.substr(scale);
    // Zeros are stripped only behind a comma: 1,50 becomes 1,5 and 2,00 becomes 2, while 100 stays
    // whole.
    if (out.find(',') != std::string::npos) {
        out.erase(out.find_last_not_of('0') + 1);
        if (out.back() == ',') out.pop_back();
    }
    number.Digits = out;
    return number;
}

std::string_view UsualLatexFunction(std::string_view name) {
    if (name == "acos") return "\\arccos";
    if (name == "asin") return "\\arcsin";
    if (name == "atan") return "\\arctan";
    return {};
}

} // namespace vorn
