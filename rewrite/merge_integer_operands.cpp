#include "rewrite/merge_integer_operands.h"

#include <cstdint>

#include "rewrite/chain_operands.h"
#include "rewrite/pass_walk.h"
#include "tree/error_leaf.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

[[gnu::always_inline]] inline int mergeAt(PNode n, TNodeKind kind) {
    if (n->Kind != kind || !isIntegerLeaf(n->Child[1])) return 0;
    ChainTail tail = chainTail(n);
    PNode t = *tail.slot, l = n->Child[0], r = n->Child[1];
    if (!isIntegerLeaf(t)) { // the integer moves one place towards the front
        n->Child[1] = t;
        *tail.slot = r;
        return 1;
    }
    const std::int64_t a = t->Value, b = r->Value;
    const std::int64_t v = kind == nkPlus ? a + b : a * b;
    if (v > IntegerLimit || v < -IntegerLimit) {
        MakeErrorLeaf(n);
        FreeTree(l);
        FreeTree(r);
        return 1;
    }
    t->Value = static_cast<std::int32_t>(v);
    OverwriteNode(n, l);
    FreeNode(l);
    FreeNode(r);
    return 1;
}

} // namespace

int MergeIntegerOperands(PNode t, TNodeKind kind) {
    auto rule = [kind](PNode n) { return mergeAt(n, kind); };
    return walkPass(t, rule);
}

} // namespace vorn
