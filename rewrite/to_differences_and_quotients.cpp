// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/to_differences_and_quotients.h"

#include <cassert>

#include "rewrite/pass_walk.h"
#include "rewrite/powers_merge.h"
#include "rewrite/rotate.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

// Each rule looks at the binary node n only and returns 1 when it rewrote it.
// At a sum or product K (nkPlus or nkTimes) the rules are written once for
// both: K' is its inverse (- or /) and K+ the operator one step up (· or ^).

// L K (a K b) -> (L K a) K b, and L K (a K' b) -> (L K a) K' b
bool leanLeft(PNode n) {
    const TNodeKind k = n->Kind;
    PNode r = n->Child[1];
    if (r->Kind != k && r->Kind != inverseKind(k)) return false;
    RotateLeft(n);
    n->Kind = r->Kind;
    r->Kind = k;
    return true;
}

// L + (-k) -> L - k
bool plusNegativeInteger(PNode n) {
    if (n->Kind != nkPlus || !isNegativeInteger(n->Child[1])) return false;
    n->Kind = nkMinus;
    negateLeaf(n->Child[1]);
    return true;
}

// L + x·(-k) -> L - x·k, and L · x^(-k) -> L / x^k
bool negativeCoefficient(PNode n) {
    PNode r = n->Child[1];
    if (r->Kind != repeatedKind(n->Kind) || !isNegativeInteger(r->Child[1])) return false;
    n->Kind = inverseKind(n->Kind);
    negateLeaf(r->Child[1]);
    return true;
}

// (a/b) · R -> (a·R) / b
bool quotientTimesRight(PNode n) {
    PNode l = n->Child[0], r = n->Child[1];
    if (n->Kind != nkTimes || l->Kind != nkDivide) return false;
    n->Child[1] = l->Child[1];
    l->Child[1] = r;
    n->Kind = nkDivide;
    l->Kind = nkTimes;
    return true;
}

// x·(-k) + R -> R - x·k
bool negativeCoefficientFirst(PNode n) {
    PNode l = n->Child[0], r = n->Child[1];
    if (n->Kind != nkPlus || l->Kind != nkTimes || !isNegativeInteger(l->Child[1])) return false;
    n->Kind = nkMinus;
    n->Child[0] = r;
    n->Child[1] = l;
    negateLeaf(l->Child[1]);
    return true;
}

// At a difference or quotient K' (nkMinus or nkDivide), K is its inverse.

// L - x·(-k) -> L + x·k, and L / x^(-k) -> L · x^k
bool negativeCoefficientAfterInverse(PNode n) {
    PNode r = n->Child[1];
    const TNodeKind k = inverseKind(n->Kind);
    if (r->Kind != repeatedKind(k) || !isNegativeInteger(r->Child[1])) return false;
    n->Kind = k;
    negateLeaf(r->Child[1]);
    return true;
}

// L - (-k) -> L + k
bool minusNegativeInteger(PNode n) {
    if (n->Kind != nkMinus || !isNegativeInteger(n->Child[1])) return false;
    n->Kind = nkPlus;
    negateLeaf(n->Child[1]);
    return true;
}

// L - (a + b) -> (L - a) - b, and L - (a - b) -> (L - a) + b
bool minusSumOrDifference(PNode n) {
    PNode r = n->Child[1];
    if (n->Kind != nkMinus || !IsAdditive(r->Kind)) return false;
    const bool wasSum = r->Kind == nkPlus;
    RotateLeft(n);
    n->Kind = wasSum ? nkMinus : nkPlus;
    r->Kind = nkMinus;
    return true;
}

// L / (a/b) -> (L·b) / a
bool divideByQuotient(PNode n) {
    PNode l = n->Child[0], r = n->Child[1];
    if (n->Kind != nkDivide || r->Kind != nkDivide) return false;
    n->Child[0] = r;
    n->Child[1] = r->Child[0];
    r->Child[0] = l;
    r->Kind = nkTimes;
    return true;
}

// (a/b) / R -> a / (b·R)
bool quotientDividedBy(PNode n) {
    PNode l = n->Child[0];
    if (n->Kind != nkDivide || l->Kind != nkDivide) return false;
    RotateRight(n);
    l->Kind = nkTimes;
    return true;
}

// (a^b)^R -> a^(b·R), where the merge keeps the value (see PowersMerge)
bool powerOfPower(PNode n) {
    PNode l = n->Child[0];
    if (l->Kind != nkPower || !PowersMerge(n)) return false;
    RotateRight(n);
    l->Kind = nkTimes;
    return true;
}

// L^(-k) -> 1 / L^k
bool negativeExponent(PNode n) {
    PNode l = n->Child[0], r = n->Child[1];
    if (!isNegativeInteger(r)) return false;
    n->Kind = nkDivide;
    n->Child[0] = NewInteger(1);
    n->Child[1] = JoinNodes(l, nkPower, r);
    negateLeaf(r);
    return true;
}

// The rules of each kind in order: the first that applies wins.
[[gnu::always_inline]] inline int restoreAt(PNode n) {
    switch (n->Kind) {
    case nkPlus:
    case nkTimes:
        assert(n->Count == 2);
        return leanLeft(n) || plusNegativeInteger(n) || negativeCoefficient(n) ||
               quotientTimesRight(n) || negativeCoefficientFirst(n);
    case nkMinus:
    case nkDivide:
        assert(n->Count == 2);
        return negativeCoefficientAfterInverse(n) || minusNegativeInteger(n) ||
               minusSumOrDifference(n) || divideByQuotient(n) || quotientDividedBy(n);
    case nkPower:
        assert(n->Count == 2);
        return powerOfPower(n) || negativeExponent(n);
    default:
        return 0;
    }
}

} // namespace

int ToDifferencesAndQuotients(TCommand& command, PNode t) {
    return walkMarkingRest(
        command, t, [](PNode n) { return restoreAt(n); }, false);
}

int ToDifferencesAndQuotientsAgain(TCommand& command, PNode t) {
    return walkMarkingRest(
        command, t, [](PNode n) { return restoreAt(n); }, true);
}

} // namespace vorn
