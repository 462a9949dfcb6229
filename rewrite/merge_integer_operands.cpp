#include "rewrite/merge_integer_operands.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "rewrite/chain_operands.h"
#include "rewrite/pass_walk.h"
#include "tree/error_leaf.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

[[gnu::always_inline]] inline int mergeAt(PNode n, TNodeKind kind) {
    if (n->Kind != kind || !isInteger(n->Child[1])) return 0;
    ChainTail tail = chainTail(n);
    PNode t = *tail.slot, l = n->Child[0], r = n->Child[1];
    if (!isInteger(t)) { // the integer moves one place towards the front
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

// ---- the one-walk form ----

// Looks for a chain whose integers, folded left to right, leave the limit. An
// all-integer chain is counted as the integer it folds to, as the walk of the
// pass collapses it before its parent looks at it.
class OverflowScan {
  public:
    explicit OverflowScan(TNodeKind kind) : kind_(kind) {}
    bool overflows(const TNode* n) {
        value(n);
        return overflow_;
    }

  private:
    struct Fold {
        bool any = false, allIntegers = true;
        std::int64_t value = 0;
    };

    // The integer n folds to, if it folds to one.
    std::optional<std::int64_t> value(const TNode* n) {
        CountWork();
        if (n->Kind == nkInteger) return n->Value;
        if (n->Kind != kind_) {
            for (int i = 0; i < n->Count && !overflow_; ++i)
                value(n->Child[i]);
            return std::nullopt;
        }
        Fold fold;
        chain(n, fold);
        if (fold.allIntegers && !overflow_) return fold.value;
        return std::nullopt;
    }
    void chain(const TNode* c, Fold& fold) {
        const TNode* l = c->Child[0];
        if (l->Kind == kind_)
            chain(l, fold);
        else
            operand(l, fold);
        operand(c->Child[1], fold);
    }
    void operand(const TNode* o, Fold& fold) {
        if (overflow_) return;
        std::optional<std::int64_t> v = value(o);
        if (!v) {
            fold.allIntegers = false;
            return;
        }
        if (!fold.any) {
            fold = {true, fold.allIntegers, *v};
            return;
        }
        fold.value = kind_ == nkPlus ? fold.value + *v : fold.value * *v;
        if (fold.value > IntegerLimit || fold.value < -IntegerLimit) overflow_ = true;
    }

    TNodeKind kind_;
    bool overflow_ = false;
};

// Rebuilds each chain, children first, into the form the pass comes to rest
// at: the first integer leaf carries the fold of all the chain's integers at
// its front, the other operands follow in their order, the surplus records
// are freed and the top keeps its record.
class ChainMerger {
  public:
    explicit ChainMerger(TNodeKind kind) : kind_(kind) {}

    int walk(PNode n) {
        CountWork();
        int count = 0;
        if (n->Kind != kind_) {
            for (int i = 0; i < n->Count; ++i)
                count += walk(n->Child[i]);
            return count;
        }
        // The operands are independent subtrees: their order of walking is free.
        PNode c = n;
        for (; c->Kind == kind_; c = c->Child[0])
            count += walk(c->Child[1]);
        count += walk(c);
        return count + merge(n);
    }

  private:
    int merge(PNode n) {
        nodes_.clear();
        for (PNode c = n; c->Kind == kind_; c = c->Child[0])
            nodes_.push_back(c);
        operands_.clear();
        operands_.push_back(nodes_.back()->Child[0]);
        for (std::size_t i = nodes_.size(); i-- > 0;)
            operands_.push_back(nodes_[i]->Child[1]);
        PNode first = nullptr;
        std::size_t integers = 0;
        std::int64_t value = 0;
        others_.clear();
        for (PNode o : operands_) {
            if (!isInteger(o)) {
                others_.push_back(o);
                continue;
            }
            value = integers == 0     ? o->Value
                    : kind_ == nkPlus ? value + o->Value
                                      : value * o->Value;
            if (integers++ == 0)
                first = o;
            else
                FreeNode(o);
        }
        if (integers == 0 || (integers == 1 && operands_.front() == first)) return 0;
        first->Value = static_cast<std::int32_t>(value);
        rebuild(n, first);
        return 1;
    }

    // The chain's records rehung over first and the other operands.
    void rebuild(PNode n, PNode first) {
        const std::size_t m = others_.size();
        for (std::size_t i = m; i < nodes_.size(); ++i)
            if (i != 0) FreeNode(nodes_[i]);
        if (m == 0) {
            OverwriteNode(n, first);
            FreeNode(first);
            return;
        }
        nodes_[m - 1]->Child[0] = first;
        nodes_[m - 1]->Child[1] = others_[0];
        for (std::size_t i = m - 1; i-- > 0;) {
            nodes_[i]->Child[0] = nodes_[i + 1];
            nodes_[i]->Child[1] = others_[m - 1 - i];
        }
    }

    TNodeKind kind_;
    std::vector<PNode> nodes_, operands_, others_;
};

} // namespace

int MergeIntegerOperands(PNode t, TNodeKind kind) {
    auto rule = [kind](PNode n) { return mergeAt(n, kind); };
    return walkPass(t, rule);
}

int MergeIntegerOperandsToRest(PNode t, TNodeKind kind) {
    if (OverflowScan(kind).overflows(t)) { // where the error leaf lands, step by step
        int count = 0;
        while (int c = MergeIntegerOperands(t, kind))
            count += c;
        return count;
    }
    return ChainMerger(kind).walk(t);
}

} // namespace vorn
