// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/collect_like_terms.h"

#include <cassert>
#include <limits>

#include "rewrite/chain_operands.h"
#include "rewrite/pass_walk.h"
#include "rewrite/same_tree.h"
#include "tree/error_leaf.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

// rac(a) · rac(b) -> rac(a · b), n keeping its place. Only for real
// quantities: rac(i) · rac(i) is i, not rac(-1).
bool joinRoots(PNode n) {
    PNode l = n->Child[0], r = n->Child[1];
    if (n->Kind != nkTimes || !isRoot(l) || !isRoot(r)) return false;
    if (holdsImaginaryUnit(l->Child[0]) || holdsImaginaryUnit(r->Child[0])) return false;
    PNode product = JoinNodes(l->Child[0], nkTimes, r->Child[0]);
    FreeNode(l);
    FreeNode(r);
    n->Kind = nkFunction;
    n->Text = RootName;
    n->Count = 1;
    n->Child[0] = product;
    n->Child[1] = nullptr;
    return true;
}

// Sets the carrier's coefficient leaf to c, or to an error when c leaves the
// 32-bit range (it is never wrapped).
void setCoefficient(TCommand& command, PNode leaf, std::int64_t c) {
    if (c > std::numeric_limits<std::int32_t>::max() ||
        c < std::numeric_limits<std::int32_t>::min()) {
        MakeErrorLeaf(command, leaf, TErrorCause::IntegerLimit);
        return;
    }
    leaf->Value = static_cast<std::int32_t>(c);
}

// Two like terms t = x K2 cx and r = y K2 cy (x and y alike; a bare term has
// the coefficient 1) become one carrier of the summed coefficient, or its bare
// base when the sum is 1; the other term is freed. K2 is · in a sum
// (x·2 + x·3 -> x·5), ^ in a product (x^2 · x^3 -> x^5).
PNode mergeLikeTerms(TCommand& command, PNode t, PNode r, PNode x, PNode y, std::int32_t cx,
                     std::int32_t cy, TNodeKind k2) {
    PNode c = r, base = y;
    if (x == t) { // the term without a coefficient goes
        FreeTree(t);
    } else {
        FreeTree(r);
        c = t;
        base = x;
    }
    if (c == base) c = JoinNodes(base, k2, NewInteger(0));
    const std::int64_t sum = static_cast<std::int64_t>(cx) + cy;
    setCoefficient(command, c->Child[1], sum);
    if (sum == 1) { // x·1 and x^1 are x
        FreeNode(c->Child[1]);
        FreeNode(c);
        c = base;
    }
    return c;
}

// (P K T) K R -> P K C, and T K R -> C: the merged term takes the pair's place.
void replacePair(PNode n, const ChainTail& tail, PNode c) {
    if (tail.holder != n) {
        PNode l = n->Child[0];
        HandOverNode(n, l);
        FreeNode(l);
        n->Child[1] = c;
    } else {
        HandOverNode(n, c);
        FreeNode(c);
    }
}

// T K R with like bases (the last term T of the chain before R) -> the
// carrier with the summed coefficient.
bool collectPair(TCommand& command, PNode n) {
    const TNodeKind k2 = repeatedKind(n->Kind);
    ChainTail tail = chainTail(n);
    PNode t = *tail.slot, r = n->Child[1];
    std::int32_t cx, cy;
    PNode x = SplitCoefficient(t, k2, cx);
    PNode y = SplitCoefficient(r, k2, cy);
    if (!SameTree(command, x, y)) return false;
    replacePair(n, tail, mergeLikeTerms(command, t, r, x, y, cx, cy, k2));
    return true;
}

// The first rule that applies wins.
[[gnu::always_inline]] inline int collectAt(TCommand& command, PNode n) {
    if (n->Kind != nkPlus && n->Kind != nkTimes) return 0;
    assert(n->Count == 2);
    return joinRoots(n) || collectPair(command, n);
}

} // namespace

PNode SplitCoefficient(PNode term, TNodeKind kind, std::int32_t& coef) {
    coef = 1;
    if (term->Kind != kind || !isInteger(term->Child[1])) return term;
    coef = term->Child[1]->Value;
    return term->Child[0];
}

int CollectLikeTerms(TCommand& command, PNode t) {
    return walkPass(command, t, [&command](PNode n) { return collectAt(command, n); });
}

} // namespace vorn
