#include "exact/fold_numbers.h"

#include "approx/real_type.h"
#include "exact/fold_rules.h"
#include "exact/real_to_fraction.h"
#include "rewrite/evaluate_functions.h"
#include "tree/node_store.h"
#include "tree/work_limit.h"

namespace vorn {

namespace fold {

void takePlace(PNode n, PNode x) {
    PNode left = n->Child[0], right = n->Child[1];
    OverwriteNode(n, x);
    x->LongText = nullptr; // now n's
    FreeNode(left);
    FreeNode(right);
}

void setIntegerResult(PNode n, std::int64_t v) {
    PNode left = n->Child[0], right = n->Child[1];
    if (v < -IntegerLimit || v > IntegerLimit)
        setError(n);
    else
        setInteger(n, static_cast<std::int32_t>(v));
    FreeNode(left);
    FreeNode(right);
}

} // namespace fold

namespace {

// A real becomes the fraction of its nearest convergent, or an error when its
// text does not read as a number. Not counted: the next walk folds the fraction.
void foldReal(PNode n) {
    TReal x;
    if (!RealNodeTextToReal(n->Text.view(), x)) {
        n->Kind = nkError;
        return;
    }
    std::int32_t p, q;
    RealToFraction(x, p, q);
    ReplaceNode(n, JoinNodes(NewInteger(p), nkDivide, NewInteger(q)));
}

} // namespace

int FoldNumbers(PNode root) {
    using namespace fold;
    CountWork();
    int count = 0;
    const int children = root->Count;
    for (int i = 0; i < children; ++i)
        count += FoldNumbers(root->Child[i]);
    switch (root->Kind) {
    case nkPlus:
        return count + foldPlus(root);
    case nkMinus:
        return count + foldMinus(root);
    case nkTimes:
        return count + foldTimes(root);
    case nkDivide: {
        bool dropCount = false;
        int rule = foldDivide(root, dropCount);
        return dropCount ? 0 : count + rule;
    }
    case nkPower:
        return count + foldPower(root);
    case nkFunction:
        return count + EvaluateFunctions(root);
    case nkReal:
        foldReal(root);
        return count;
    default:
        return count;
    }
}

} // namespace vorn
