// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/combine_fractions.h"

#include <cstdint>

#include "arith/integer_arithmetic.h"
#include "rewrite/cofactor.h"
#include "rewrite/pass_walk.h"
#include "rewrite/rotate.h"
#include "rewrite/same_tree.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

// The new numerator pair and the common denominator.
struct Combined {
    PNode a, b, d;
};

// g / v without a division by zero or an overflow; 0 when g is 0.
std::int32_t multiplier(std::int32_t g, std::int32_t v) {
    if (g == 0 || v == 0) return 0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(g) / v);
}

// Both operands are fractions, L = a/b and R = c/d.
Combined twoFractions(TCommand& command, PNode l, PNode r) {
    PNode a = l->Child[0], b = l->Child[1], c = r->Child[0], d = r->Child[1];
    if (SameTree(command, b, d)) { // a/b ± c/b
        FreeTree(d);
        FreeNode(l), FreeNode(r);
        return {a, c, b};
    }
    if (PNode k = Cofactor(command, b, d)) { // d = b·k
        FreeTree(b);
        FreeNode(l), FreeNode(r);
        return {JoinNodes(k, nkTimes, a), c, d};
    }
    if (PNode k = Cofactor(command, d, b)) { // b = d·k
        FreeTree(d);
        FreeNode(l), FreeNode(r);
        return {a, JoinNodes(k, nkTimes, c), b};
    }
    l->Kind = r->Kind = nkTimes;
    if (isInteger(b) && isInteger(d)) { // over the least common multiple
        const std::int32_t g = Lcm(b->Value, d->Value);
        b->Value = multiplier(g, b->Value);
        d->Value = multiplier(g, d->Value);
        return {l, r, NewInteger(g)};
    }
    l->Child[1] = d; // a·d ± c·b over b·d
    r->Child[1] = b;
    return {l, r, JoinNodes(CopyTree(b), nkTimes, CopyTree(d))};
}

[[gnu::always_inline]] inline int combineAt(TCommand& command, PNode n) {
    if (!IsAdditive(n->Kind)) return 0;
    PNode l = n->Child[0], r = n->Child[1];
    const bool lf = l->Kind == nkDivide, rf = r->Kind == nkDivide;
    Combined c;
    if (lf && rf) {
        c = twoFractions(command, l, r);
    } else if (lf) { // a/b ± R -> (a ± R·b)/b
        PNode b = l->Child[1];
        c = {l->Child[0], l, CopyTree(b)};
        l->Kind = nkTimes;
        l->Child[0] = r;
    } else if (rf) { // L ± c/d -> (L·d ± c)/d
        PNode d = r->Child[1];
        c = {r, r->Child[0], CopyTree(d)};
        r->Kind = nkTimes;
        r->Child[0] = l;
    } else {
        return 0;
    }
    n->Child[0] = JoinNodes(c.a, n->Kind, c.b);
    n->Child[1] = c.d;
    n->Kind = nkDivide;
    return 1;
}

} // namespace

int CombineFractions(TCommand& command, PNode t) {
    return walkPass(command, t, [&command](PNode n) { return combineAt(command, n); });
}

} // namespace vorn
