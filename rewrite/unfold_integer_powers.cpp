// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/unfold_integer_powers.h"

#include "rewrite/pass_walk.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

[[gnu::always_inline]] inline int unfoldAt(PNode n) {
    if (n->Kind != nkPower) return 0;
    PNode l = n->Child[0], r = n->Child[1];
    if (!IsUnfoldedExponent(r)) return 0;
    if (isInteger(l)) return 0; // integer powers are number folding's
    r->Value -= 1;
    if (r->Value == 1) { // x^2 -> x · x
        n->Child[0] = CopyTree(l);
        FreeNode(r);
    } else { // x^k -> x^(k-1) · x
        n->Child[0] = JoinNodes(CopyTree(l), nkPower, r);
    }
    n->Child[1] = l;
    n->Kind = nkTimes;
    return 1;
}

} // namespace

int UnfoldIntegerPowers(TCommand& command, PNode t) {
    return walkPass(command, t, [](PNode n) { return unfoldAt(n); });
}

} // namespace vorn
