#include "rewrite/to_differences_and_quotients.h"

#include "rewrite/pass_walk.h"
#include "rewrite/rotate.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

int atSumOrProduct(PNode n) {
    const TNodeKind k = n->Kind;
    PNode l = n->Child[0], r = n->Child[1];
    if (r->Kind == k || r->Kind == kindPlus(k, 1)) { // left-leaning chains
        RotateLeft(n);
        n->Kind = r->Kind;
        r->Kind = k;
    } else if (k == nkPlus && isNegativeInteger(r)) { // L + (-k) -> L - k
        n->Kind = nkMinus;
        negateLeaf(r);
    } else if (r->Kind == kindPlus(k, 2) && isNegativeInteger(r->Child[1])) {
        n->Kind = kindPlus(k, 1); // L + x·(-k) -> L - x·k; L · x^(-k) -> L / x^k
        negateLeaf(r->Child[1]);
    } else if (k == nkTimes && l->Kind == nkDivide) { // (a/b) · R -> (a·R) / b
        n->Child[1] = l->Child[1];
        l->Child[1] = r;
        n->Kind = nkDivide;
        l->Kind = nkTimes;
    } else if (k == nkPlus && l->Kind == nkTimes && isNegativeInteger(l->Child[1])) {
        n->Kind = nkMinus; // x·(-k) + R -> R - x·k
        n->Child[0] = r;
        n->Child[1] = l;
        negateLeaf(l->Child[1]);
    } else {
        return 0;
    }
    return 1;
}

int atDifferenceOrQuotient(PNode n) {
    const TNodeKind k = n->Kind;
    PNode l = n->Child[0], r = n->Child[1];
    if (r->Kind == kindPlus(k, 1) && isNegativeInteger(r->Child[1])) {
        n->Kind = kindPlus(k, -1); // L - x·(-k) -> L + x·k; L / x^(-k) -> L · x^k
        negateLeaf(r->Child[1]);
    } else if (k == nkMinus && isNegativeInteger(r)) { // L - (-k) -> L + k
        n->Kind = nkPlus;
        negateLeaf(r);
    } else if (k == nkMinus && IsAdditive(r->Kind)) {
        const bool wasSum = r->Kind == nkPlus; // L - (a ± b) -> (L - a) ∓ b
        RotateLeft(n);
        n->Kind = wasSum ? nkMinus : nkPlus;
        r->Kind = nkMinus;
    } else if (k == nkDivide && r->Kind == nkDivide) { // L / (a/b) -> (L·b) / a
        n->Child[0] = r;
        n->Child[1] = r->Child[0];
        r->Child[0] = l;
        r->Kind = nkTimes;
    } else if (k == nkDivide && l->Kind == nkDivide) { // (a/b) / R -> a / (b·R)
        RotateRight(n);
        l->Kind = nkTimes;
    } else {
        return 0;
    }
    return 1;
}

int atPower(PNode n) {
    PNode l = n->Child[0], r = n->Child[1];
    if (l->Kind == nkPower && powersMerge(n)) { // (a^b)^R -> a^(b·R)
        RotateRight(n);
        l->Kind = nkTimes;
    } else if (isNegativeInteger(r)) { // L^(-k) -> 1 / L^k
        n->Kind = nkDivide;
        n->Child[0] = NewInteger(1);
        n->Child[1] = JoinNodes(l, nkPower, r);
        negateLeaf(r);
    } else {
        return 0;
    }
    return 1;
}

[[gnu::always_inline]] inline int restoreAt(PNode n) {
    switch (n->Kind) {
    case nkPlus:
    case nkTimes:
        return atSumOrProduct(n);
    case nkMinus:
    case nkDivide:
        return atDifferenceOrQuotient(n);
    case nkPower:
        return atPower(n);
    default:
        return 0;
    }
}

} // namespace

int ToDifferencesAndQuotients(PNode t) {
    return walkPass(t, [](PNode n) { return restoreAt(n); });
}

} // namespace vorn
