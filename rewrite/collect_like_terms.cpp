#include "rewrite/collect_like_terms.h"

#include <limits>

#include "rewrite/chain_operands.h"
#include "rewrite/pass_walk.h"
#include "rewrite/same_tree.h"
#include "tree/error_leaf.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

// rac(a) · rac(b) -> rac(a · b), n keeping its place.
int joinRoots(PNode n) {
    PNode l = n->Child[0], r = n->Child[1];
    if (n->Kind != nkTimes || !isCall(l, "rac", 1) || !isCall(r, "rac", 1)) return 0;
    PNode product = JoinNodes(l->Child[0], nkTimes, r->Child[0]);
    FreeNode(l);
    FreeNode(r);
    n->Kind = nkFunction;
    n->Text = "rac";
    n->Count = 1;
    n->Child[0] = product;
    n->Child[1] = nullptr;
    return 1;
}

// Sets the carrier's coefficient leaf to c, or to an error when c leaves the
// 32-bit range (it is never wrapped).
void setCoefficient(PNode leaf, std::int64_t c) {
    if (c > std::numeric_limits<std::int32_t>::max() ||
        c < std::numeric_limits<std::int32_t>::min()) {
        MakeErrorLeaf(leaf);
        return;
    }
    leaf->Value = static_cast<std::int32_t>(c);
}

// T K R with like bases -> the carrier with the summed coefficient.
int collectPair(PNode n) {
    const TNodeKind k2 = n->Kind == nkPlus ? nkTimes : nkPower;
    ChainTail tail = chainTail(n);
    PNode t = *tail.slot, r = n->Child[1];
    std::int32_t cx, cy;
    PNode x = SplitCoefficient(t, k2, cx);
    PNode y = SplitCoefficient(r, k2, cy);
    if (!SameTree(x, y)) return 0;
    PNode c;
    if (x == t) { // the term without a coefficient goes
        FreeTree(t);
        c = r;
    } else {
        FreeTree(r);
        c = t;
        y = x;
    }
    if (c == y) c = JoinNodes(y, k2, NewInteger(0));
    const std::int64_t sum = static_cast<std::int64_t>(cx) + cy;
    setCoefficient(c->Child[1], sum);
    if (sum == 1) { // x·1 and x^1 are x
        FreeNode(c->Child[1]);
        FreeNode(c);
        c = y;
    }
    if (tail.holder != n) { // (P K T) K R -> P K C
        PNode l = n->Child[0];
        HandOverNode(n, l);
        FreeNode(l);
        n->Child[1] = c;
    } else { // T K R -> C
        HandOverNode(n, c);
        FreeNode(c);
    }
    return 1;
}

[[gnu::always_inline]] inline int collectAt(PNode n) {
    if (n->Kind != nkPlus && n->Kind != nkTimes) return 0;
    if (joinRoots(n) != 0) return 1;
    return collectPair(n);
}

} // namespace

PNode SplitCoefficient(PNode term, TNodeKind kind, std::int32_t& coef) {
    coef = 1;
    if (term->Kind != kind || !isIntegerLeaf(term->Child[1])) return term;
    coef = term->Child[1]->Value;
    return term->Child[0];
}

int CollectLikeTerms(PNode t) {
    return walkPass(t, [](PNode n) { return collectAt(n); });
}

} // namespace vorn
