// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/fold_numbers.h"

#include <cassert>
#include <cmath>

#include "approx/real_type.h"
#include "exact/fold_rules.h"
#include "exact/real_to_fraction.h"
#include "rewrite/evaluate_functions.h"
#include "rewrite/pass_walk.h"
#include "tree/error_leaf.h"
#include "tree/node_store.h"
#include "tree/work_limit.h"

namespace vorn {

namespace fold {

int takePlace(PNode n, PNode x) {
    PNode left = n->Child[0], right = n->Child[1];
    HandOverNode(n, x);
    FreeNode(left);
    FreeNode(right);
    return 1;
}

void setIntegerResult(TCommand& command, PNode n, std::int64_t v) {
    PNode left = n->Child[0], right = n->Child[1];
    if (v < -IntegerLimit || v > IntegerLimit)
        setError(command, n, TErrorCause::IntegerLimit);
    else
        setInteger(n, static_cast<std::int32_t>(v));
    FreeNode(left);
    FreeNode(right);
}

} // namespace fold

namespace {

// A real becomes the fraction of its nearest convergent, or an error when its
// text does not read as a number. Not counted: the next walk folds the fraction.
// A real within the integer range whose convergents left 32 bits (100000.1)
// becomes an error at once: the uncounted 0/0 would otherwise meet the other
// passes before the next walk, and 0*0^(-1) would end as 1.
void foldReal(TCommand& command, PNode n) {
    TReal x;
    if (!RealNodeTextToReal(n->Text.view(), x)) {
        MakeErrorLeaf(command, n, TErrorCause::UnreadableDecimal);
        return;
    }
    std::int32_t p, q;
    RealToFraction(x, p, q);
    if (q == 0 && std::fabs(x) < 2147483647.0) {
        MakeErrorLeaf(command, n, TErrorCause::UnreadableDecimal);
        return;
    }
    ReplaceNode(n, JoinNodes(NewInteger(p), nkDivide, NewInteger(q)));
}

} // namespace

namespace {

// The rules at n, whose children brought `count` rewrites: the count of n's
// subtree. A division by zero made an error drops the count of the subtree.
int foldAt(TCommand& command, PNode n, int count) {
    using namespace fold;
    assert((!IsBinaryKind(n->Kind) || n->Count == 2) && "a binary kind with two children");
    switch (n->Kind) {
    case nkPlus:
        return count + foldPlus(command, n);
    case nkMinus:
        return count + foldMinus(command, n);
    case nkTimes:
        return count + foldTimes(command, n);
    case nkDivide: {
        bool dropCount = false;
        int rule = foldDivide(command, n, dropCount);
        return dropCount ? 0 : count + rule;
    }
    case nkPower:
        return count + foldPower(command, n);
    case nkFunction:
        return count + EvaluateFunctions(command, n);
    case nkReal:
        foldReal(command, n);
        return count;
    default:
        return count;
    }
}

} // namespace

// Names, integers and errors, the usual leaves, have no rule: they are passed
// over here rather than in a call of foldAt.
int FoldNumbers(TCommand& command, PNode root) {
    return walkCounted(command, root, [&command](PNode n, int count) {
        const TNodeKind k = n->Kind;
        if (k == nkName || k == nkInteger || k == nkError) return count;
        return foldAt(command, n, count);
    });
}

} // namespace vorn
