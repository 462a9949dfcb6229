// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value oracle of the exact calculation: a formula with a real value, as
// the approximate calculation computes it, keeps that value in a result that
// has one. Names other than pi, e and i are given fixed values first, the same
// in the formula and in the result, so that formulas in letters are checked
// too. An ERREUR or a result without a value claims nothing and passes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "approx/evaluate_real.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn::testing {

// The value a name stands for: from its letters, between -2.9 and 2.9, never
// an integer, so that signs and fractional powers are put to the test.
inline double nameValue(std::string_view name) {
    unsigned h = 7;
    for (unsigned char c : name)
        h = h * 31 + c;
    const double v = 0.1 + (h % 28) / 10.0 + 0.05;
    return h % 2 == 0 ? v : -v;
}

inline bool keepsItsName(const TNode* n) {
    return n->Text == "pi" || n->Text == "e" || n->Text == ImaginaryName;
}

// The names of n's subtree replaced by their values, in place.
inline void giveNamesValues(PNode n) {
    if (n->Kind == nkName && !keepsItsName(n)) {
        ReplaceNode(n, NewReal(nameValue(n->Text.view())));
        return;
    }
    for (int i = 0; i < n->Count; ++i)
        giveNamesValues(n->Child[i]);
}

// A call whose value changes from one evaluation to the next.
inline bool hasRandomCall(const TNode* n) {
    if (isCall(n, "rand", 1)) return true;
    for (int i = 0; i < n->Count; ++i)
        if (hasRandomCall(n->Child[i])) return true;
    return false;
}

// The largest magnitude among the values of n's subtrees: the approximate
// calculation's own error grows with it (sin(10^8*pi) is far from 0 there).
inline TReal largestMagnitude(PNode n) {
    TReal value = 0, largest = 0;
    if (EvaluateReal(n, value)) largest = std::fabs(value);
    for (int i = 0; i < n->Count; ++i)
        largest = std::max(largest, largestMagnitude(n->Child[i]));
    return largest;
}

// The value of a copy of the tree with its names given values; false when it
// has none.
inline bool valueWithNames(PNode tree, TReal& value, TReal* largest = nullptr) {
    PNode copy = CopyTree(tree);
    giveNamesValues(copy);
    const bool has = EvaluateReal(copy, value);
    if (has && largest != nullptr) *largest = largestMagnitude(copy);
    FreeTree(copy);
    return has;
}

// "" when the result keeps the formula's value, within a relative 1e-6 of the
// largest magnitude met in the formula (and at least of 1), or when either
// has no value; otherwise what changed ("0.5 became -0.5").
inline std::string LostValue(PNode formula, PNode result) {
    if (hasRandomCall(formula)) return "";
    TReal before = 0, after = 0, largest = 0;
    if (!valueWithNames(formula, before, &largest) || !valueWithNames(result, after)) return "";
    const TReal scale = std::max<TReal>({1, std::fabs(before), largest});
    if (std::fabs(before - after) <= 1e-6 * scale) return "";
    char text[96];
    std::snprintf(text,
                  sizeof text,
                  "%.9g became %.9g",
                  static_cast<double>(before),
                  static_cast<double>(after));
    return text;
}

} // namespace vorn::testing
