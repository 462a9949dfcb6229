// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/exact_functions.h"

#include <cstdlib>

#include "approx/evaluate_real.h"
#include "arith/gaussian_parts.h"
#include "arith/integer_arithmetic.h"
#include "tree/error_leaf.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

// Takes argument i out of the call, so that it can become the call's value
// while ReplaceNode frees the other arguments.
PNode detachArgument(PNode n, int i) {
    PNode a = n->Child[i];
    for (int j = i + 1; j < n->Count; ++j)
        n->Child[j - 1] = n->Child[j];
    --n->Count;
    return a;
}

} // namespace

int ExactRoot(TCommand& command, PNode n) {
    PNode a = n->Child[0];
    TReal v;
    if (EvaluateReal(command, a, v) && v < 0) { // rac(-4) -> error
        FreeTree(a);
        MakeErrorLeaf(command, n, TErrorCause::NegativeRoot);
        return 0;
    }
    if (!isInteger(a)) return 0;
    std::int32_t s = SquarePart(command, a->Value);
    std::int32_t q = a->Value / (s * s);
    if (q == 1) { // rac(49) -> 7
        ReplaceNode(n, NewInteger(s));
        return 1;
    }
    if (s == 1) return 0; // rac(7) stays
    // rac(12) -> 2*rac(3)
    ReplaceNode(n, JoinNodes(NewInteger(s), nkTimes, NewFunction(RootName, NewInteger(q))));
    return 1;
}

int ExactAbs(TCommand& command, PNode n) {
    PNode a = n->Child[0];
    if (isInteger(a)) { // abs(-5) -> 5
        if (a->Value == INT32_MIN) return 0;
        ReplaceNode(n, NewInteger(std::abs(a->Value)));
        return 1;
    }
    TReal v;
    if (EvaluateReal(command, a, v)) { // abs(x) -> x or (-1)*x by the sign of x's value
        detachArgument(n, 0);
        ReplaceNode(n, v >= 0 ? a : JoinNodes(NewInteger(-1), nkTimes, a));
        return 1;
    }
    std::int32_t m, r;
    if (!GaussianParts(a, m, r)) return 0;
    // abs(r + m*i) -> rac(r*r + m*m), unless the norm leaves 32 bits.
    std::int64_t norm = std::int64_t{r} * r + std::int64_t{m} * m;
    if (norm > INT32_MAX) return 0;
    ReplaceNode(n, NewFunction(RootName, NewInteger(static_cast<std::int32_t>(norm))));
    return 1;
}

int ExactGcdLcm(PNode n, bool lcm) {
    if (!isInteger(n->Child[0])) return 0;
    std::int32_t g = n->Child[0]->Value;
    for (int i = 1; i < n->Count; ++i) {
        PNode a = n->Child[i];
        if (!isInteger(a) || std::llabs(g) > IntegerLimit) return 0;
        if (!lcm) {
            g = Gcd(g, a->Value);
            continue;
        }
        std::int32_t next = Lcm(g, a->Value);
        // Lcm's 0 for a multiple that does not fit: the call stays.
        if (next == 0 && g != 0 && a->Value != 0) return 0;
        g = next;
    }
    ReplaceNode(n, NewInteger(g));
    return 1;
}

int ExactMaxMin(TCommand& command, PNode n, bool max) {
    int winner = 0;
    TReal best = 0;
    for (int i = 0; i < n->Count; ++i) {
        TReal v;
        if (!EvaluateReal(command, n->Child[i], v)) return 0;
        if (i == 0 || (max ? v > best : v < best)) {
            winner = i;
            best = v;
        }
    }
    // max(rac(2), 3/2) -> 3/2: the winner keeps its exact form.
    ReplaceNode(n, detachArgument(n, winner));
    return 1;
}

int ExactRad(TCommand&, PNode n) {
    PNode a = n->Child[0];
    if (isInteger(a)) { // rad(90) -> (1*pi)/2
        std::int32_t p = a->Value, q = 180;
        ReduceFraction(p, q);
        ReplaceNode(n, JoinNodes(JoinNodes(NewInteger(p), nkTimes, NewName(PiName)), nkDivide,
                                 NewInteger(q)));
        return 1;
    }
    // rad(x) -> (x*pi)/180
    detachArgument(n, 0);
    ReplaceNode(n, JoinNodes(JoinNodes(a, nkTimes, NewName(PiName)), nkDivide, NewInteger(180)));
    return 1;
}

} // namespace vorn
