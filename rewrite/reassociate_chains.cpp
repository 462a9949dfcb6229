// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/reassociate_chains.h"

#include "rewrite/pass_walk.h"
#include "rewrite/powers_merge.h"
#include "rewrite/rotate.h"

namespace vorn {

namespace {

// L + (a ± b) -> (L + a) ± b, and for products L · (a ·/ b) -> (L · a) ·/ b.
int leanSumOrProduct(PNode n) {
    const TNodeKind k = n->Kind;
    PNode r = n->Child[1];
    if (r->Kind != k && r->Kind != inverseKind(k)) return 0;
    RotateLeft(n);
    n->Kind = r->Kind;
    r->Kind = k;
    return 1;
}

// L - (a - b) -> (L - a) + b; L - (a + b) -> (L - a) - b; the same for / over ·.
int leanDifferenceOrQuotient(PNode n) {
    const TNodeKind k = n->Kind;
    PNode r = n->Child[1];
    if (r->Kind == k) {
        RotateLeft(n);
        n->Kind = inverseKind(k);
        return 1;
    }
    if (r->Kind == inverseKind(k)) {
        RotateLeft(n);
        r->Kind = k;
        return 1;
    }
    return 0;
}

// (a ^ b) ^ R -> a ^ (b · R)
int powerOfPower(PNode n) {
    if (n->Child[0]->Kind != nkPower || !PowersMerge(n)) return 0;
    PNode l = n->Child[0];
    RotateRight(n);
    l->Kind = nkTimes;
    return 1;
}

// Tests in order of frequency rather than a switch: sums and products are
// most of the operator nodes, and a chain of tests predicts better than a
// jump table on a mixed walk.
[[gnu::always_inline]] inline int reassociateAt(PNode n) {
    const TNodeKind k = n->Kind;
    if (k == nkPlus || k == nkTimes) return leanSumOrProduct(n);
    if (k == nkMinus || k == nkDivide) return leanDifferenceOrQuotient(n);
    if (k == nkPower) return powerOfPower(n);
    return 0;
}

// Applies the rules at n until none holds. Each rotation re-hangs one node
// over two settled subtrees: that node is settled at once, then n is looked
// at again (after a power merge, its new base may be a power).
int settleNode(TCommand& command, PNode n) {
    int count = 0;
    while (reassociateAt(n) != 0) {
        ++count;
        command.CountWork();
        count += settleNode(command, n->Kind == nkPower ? n->Child[1] : n->Child[0]);
    }
    return count;
}

} // namespace

int ReassociateChains(TCommand& command, PNode t) {
    return walkPass(command, t, [](PNode n) { return reassociateAt(n); });
}

int ReassociateChainsToRest(TCommand& command, PNode t) {
    return walkPass(command, t, [&command](PNode n) {
        if (reassociateAt(n) == 0) return 0; // the usual case, without a call
        command.CountWork();
        return 1 + settleNode(command, n->Kind == nkPower ? n->Child[1] : n->Child[0]) +
               settleNode(command, n);
    });
}

} // namespace vorn
