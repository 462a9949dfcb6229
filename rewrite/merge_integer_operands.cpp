// SPDX-License-Identifier: GPL-3.0-or-later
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

[[gnu::always_inline]] inline int mergeAt(TCommand& command, PNode n, TNodeKind kind) {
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
        MakeErrorLeaf(command, n, TErrorCause::IntegerLimit);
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

// Rebuilds each chain, children first, into the form the pass comes to rest
// at: the first integer leaf carries the fold of all the chain's integers at
// its front, the other operands follow in their order, the surplus records
// are freed and the top keeps its record. Stops, leaving that chain as it
// is, at the first chain whose fold leaves the limit: the chains rebuilt
// until then are at rest and independent of it.
class ChainMerger {
  public:
    explicit ChainMerger(TNodeKind kind) : kind_(kind) {}

    bool overflowed() const { return overflowed_; }

    int walk(TCommand& command, PNode n) {
        command.CountWork();
        int count = 0;
        if (n->Kind != kind_) {
            for (int i = 0; i < n->Count && !overflowed_; ++i)
                count += walk(command, n->Child[i]);
            return count;
        }
        // The operands are independent subtrees: their order of walking is free.
        PNode c = n;
        for (; c->Kind == kind_ && !overflowed_; c = c->Child[0])
            count += walk(command, c->Child[1]);
        if (!overflowed_) count += walk(command, c);
        return overflowed_ ? count : count + merge(n);
    }

  private:
    // Whether the chain topped by n is at rest already: no integer operand,
    // or a single one at its front.
    bool atRest(PNode n) const {
        PNode c = n;
        for (; c->Kind == kind_; c = c->Child[0])
            if (isInteger(c->Child[1])) return false;
        return true;
    }

    int merge(PNode n) {
        if (atRest(n)) return 0;
        nodes_.clear();
        for (PNode c = n; c->Kind == kind_; c = c->Child[0])
            nodes_.push_back(c);
        operands_.clear();
        operands_.push_back(nodes_.back()->Child[0]);
        for (std::size_t i = nodes_.size(); i-- > 0;)
            operands_.push_back(nodes_[i]->Child[1]);
        std::optional<std::int64_t> value = fold();
        if (overflowed_) return 0;
        PNode first = nullptr;
        others_.clear();
        for (PNode o : operands_) {
            if (!isInteger(o))
                others_.push_back(o);
            else if (first == nullptr)
                first = o;
            else
                FreeNode(o);
        }
        if (first == nullptr ||
            (operands_.front() == first && others_.size() + 1 == operands_.size()))
            return 0;
        first->Value = static_cast<std::int32_t>(*value);
        rebuild(n, first);
        return 1;
    }

    // The integers of the operands folded left to right; sets overflowed_
    // when a partial result leaves the limit.
    std::optional<std::int64_t> fold() {
        std::optional<std::int64_t> value;
        for (PNode o : operands_) {
            if (!isInteger(o)) continue;
            if (!value) {
                value = o->Value;
                continue;
            }
            *value = kind_ == nkPlus ? *value + o->Value : *value * o->Value;
            if (*value > IntegerLimit || *value < -IntegerLimit) {
                overflowed_ = true;
                return value;
            }
        }
        return value;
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
    bool overflowed_ = false;
    // Scratch of merge(), kept from chain to chain of one walk so that a merge
    // allocates only while the walk meets longer chains.
    std::vector<PNode> nodes_, operands_, others_;
};

} // namespace

int MergeIntegerOperands(TCommand& command, PNode t, TNodeKind kind) {
    auto rule = [kind, &command](PNode n) { return mergeAt(command, n, kind); };
    return walkPass(command, t, rule);
}

int MergeIntegerOperandsToRest(TCommand& command, PNode t, TNodeKind kind) {
    // Most trees rest after one or two walks of the pass, which cost less
    // than the rebuilding walk; longer ways are finished in that one walk.
    int count = 0;
    for (int walks = 0; walks < 2; ++walks) {
        const int c = MergeIntegerOperands(command, t, kind);
        if (c == 0) return count;
        count += c;
    }
    ChainMerger merger(kind);
    count += merger.walk(command, t);
    if (merger.overflowed()) { // where the error leaf lands, step by step
        while (int c = MergeIntegerOperands(command, t, kind))
            count += c;
    }
    return count;
}

} // namespace vorn
