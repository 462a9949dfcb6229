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
#include <limits>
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
inline TReal largestMagnitude(TCommand& command, PNode n) {
    TReal value = 0, largest = 0;
    if (EvaluateReal(command, n, value)) largest = std::fabs(value);
    for (int i = 0; i < n->Count; ++i)
        largest = std::max(largest, largestMagnitude(command, n->Child[i]));
    return largest;
}

// A value and a bound of the error the evaluator's rounding leaves in it.
struct TRounded {
    long double value;
    long double error;
};

inline constexpr long double RealUnit = 0x1p-40L; // half a unit of the 40-bit significand

// a·e for a bound e of an error: 0 when a is an exact 0, even where e has no
// bound (0·inf would be NaN, which every comparison fails).
inline long double scaledError(long double a, long double e) {
    return a == 0 ? 0 : a * e;
}

inline TRounded roundedLeaf(long double v, long double carried = 0) {
    return {v, std::fabs(v) * RealUnit + carried};
}

// The first-order error of l ^ r from the errors of l and r.
inline long double powerError(const TRounded& l, const TRounded& r, long double v) {
    if (l.value == 0) return l.error;
    return scaledError(std::fabs(v),
                       scaledError(std::fabs(r.value), l.error / std::fabs(l.value)) +
                           scaledError(std::fabs(std::log(std::fabs(l.value))), r.error));
}

// How far the evaluator's value of n (names given values) may lie from the
// exact one, by the usual first-order bounds of + - * / ^, each operation
// adding its own rounding; a call passes on its arguments' relative errors.
// An expanded form whose terms cancel has a large bound: (a+b)^6 written out
// at a = 0.75, b = -0.85 loses five digits of its 1e-6. False when n has no
// value.
inline bool roundingBound(TCommand& command, PNode n, TRounded& out) {
    TReal v = 0;
    const bool binary =
        n->Count == 2 && (n->Kind == nkPlus || n->Kind == nkMinus || n->Kind == nkTimes ||
                          n->Kind == nkDivide || n->Kind == nkPower);
    if (!binary) {
        if (!EvaluateReal(command, n, v)) return false;
        long double carried = 0;
        for (int i = 0; i < n->Count; ++i) {
            TRounded a;
            if (!roundingBound(command, n->Child[i], a)) return false;
            carried += (std::fabs(v) + 1) * a.error / std::max(std::fabs(a.value), 1e-30L);
        }
        out = roundedLeaf(v, carried);
        return true;
    }
    TRounded l, r;
    if (!roundingBound(command, n->Child[0], l) || !roundingBound(command, n->Child[1], r))
        return false;
    switch (n->Kind) {
    case nkPlus:
        out = roundedLeaf(l.value + r.value, l.error + r.error);
        return true;
    case nkMinus:
        out = roundedLeaf(l.value - r.value, l.error + r.error);
        return true;
    case nkTimes:
        out = roundedLeaf(l.value * r.value,
                          scaledError(std::fabs(l.value), r.error) +
                              scaledError(std::fabs(r.value), l.error));
        return true;
    case nkDivide: {
        if (r.value == 0) return false;
        const long double q = l.value / r.value;
        // A divisor as uncertain as its own value bounds nothing: its sign
        // and the quotient's size are unknown.
        if (r.error >= std::fabs(r.value) / 2) {
            out = {q, std::numeric_limits<long double>::infinity()};
            return true;
        }
        out = roundedLeaf(q, (l.error + scaledError(std::fabs(q), r.error)) / std::fabs(r.value));
        return true;
    }
    default: {
        if (!EvaluateReal(command, n, v)) return false;
        // A power too small for the evaluator is written 0: its error is
        // the whole value, which no bound of the operands tells.
        if (v == 0 && l.value != 0) {
            out = {v, std::numeric_limits<long double>::infinity()};
            return true;
        }
        out = roundedLeaf(v, powerError(l, r, v));
        return true;
    }
    }
}

// The value of a copy of the tree with its names given values, and the bound
// of its rounding error (0 where the bound has no value of a part); false when
// it has none.
inline bool valueWithNames(TCommand& command, PNode tree, TReal& value, long double& error,
                           TReal* largest = nullptr) {
    PNode copy = CopyTree(tree);
    giveNamesValues(copy);
    TRounded bound{0, 0};
    const bool has = EvaluateReal(command, copy, value);
    if (has && largest != nullptr) *largest = largestMagnitude(command, copy);
    error = has && roundingBound(command, copy, bound) ? bound.error : 0;
    FreeTree(copy);
    return has;
}

// "" when the result keeps the formula's value, within a relative 1e-6 of the
// largest magnitude met in the formula (and at least of 1) and within twice
// the bounds of the rounding errors of both evaluations, or when either has no
// value; otherwise what changed ("0.5 became -0.5").
inline std::string LostValue(PNode formula, PNode result) {
    if (hasRandomCall(formula)) return "";
    TReal before = 0, after = 0, largest = 0;
    long double errorBefore = 0, errorAfter = 0;
    TCommand command;
    if (!valueWithNames(command, formula, before, errorBefore, &largest) ||
        !valueWithNames(command, result, after, errorAfter))
        return "";
    const TReal scale = std::max<TReal>({1, std::fabs(before), largest});
    const long double rounding = 2 * (errorBefore + errorAfter);
    if (std::fabs(before - after) <= 1e-6 * scale + rounding) return "";
    char text[96];
    std::snprintf(text,
                  sizeof text,
                  "%.9g became %.9g",
                  static_cast<double>(before),
                  static_cast<double>(after));
    return text;
}

} // namespace vorn::testing
