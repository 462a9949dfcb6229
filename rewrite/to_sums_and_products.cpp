// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/to_sums_and_products.h"

#include "rewrite/pass_walk.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

[[gnu::always_inline]] inline int toSumOrProduct(PNode n) {
    if (n->Kind != nkMinus && n->Kind != nkDivide) return 0;
    n->Kind = inverseKind(n->Kind);
    PNode l = n->Child[0], r = n->Child[1];
    // L - k -> L + (-k)
    if (n->Kind == nkPlus && isInteger(r)) {
        negateLeaf(r);
        return 1;
    }
    // L / rac(x) -> (L · rac(x)) / x: the root leaves the denominator. Only a
    // one-argument call is a square root; rac(x, y) takes the general rule.
    if (n->Kind == nkTimes && isRoot(r)) {
        n->Kind = nkDivide;
        n->Child[0] = JoinNodes(l, nkTimes, r);
        n->Child[1] = CopyTree(r->Child[0]);
        return 1;
    }
    // L - R -> L + R · (-1); L / R -> L · R ^ (-1)
    PNode m = NewOperator(repeatedKind(n->Kind));
    m->Child[0] = r;
    m->Child[1] = NewInteger(-1);
    n->Child[1] = m;
    return 1;
}

} // namespace

int ToSumsAndProducts(TCommand& command, PNode t) {
    return walkPass(command, t, [](PNode n) { return toSumOrProduct(n); });
}

} // namespace vorn
