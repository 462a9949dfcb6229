#include "exact/exact_calculation.h"

#include "exact/fold_numbers.h"
#include "exact/unfounded_result.h"
#include "rewrite/collect_like_terms.h"
#include "rewrite/combine_fractions.h"
#include "rewrite/distribute.h"
#include "rewrite/merge_integer_operands.h"
#include "rewrite/reassociate_chains.h"
#include "rewrite/sort_operands.h"
#include "rewrite/split_roots_and_abs.h"
#include "rewrite/to_differences_and_quotients.h"
#include "rewrite/to_sums_and_products.h"
#include "rewrite/unfold_integer_powers.h"
#include "tree/error_leaf.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

bool stepwise = false;

// Calls the pass until a call returns 0; true when any call changed the tree.
template <class Pass> bool toRest(Pass pass) {
    bool changed = false;
    while (pass() != 0)
        changed = true;
    return changed;
}

bool toRest(int (*pass)(PNode), PNode root) {
    return toRest([=] { return pass(root); });
}

bool toRest(int (*pass)(PNode, TNodeKind), PNode root, TNodeKind kind) {
    return toRest([=] { return pass(root, kind); });
}

// ReassociateChains and MergeIntegerOperands to rest: one walk each, or the
// pass called again and again in the stepwise schedule.
bool reassociatedToRest(PNode root) {
    if (stepwise) return toRest(ReassociateChains, root);
    return ReassociateChainsToRest(root) != 0;
}

bool mergedToRest(PNode root, TNodeKind kind) {
    if (stepwise) return toRest(MergeIntegerOperands, root, kind);
    return MergeIntegerOperandsToRest(root, kind) != 0;
}

// Steps 1 and 2: chain normal form, integers merged, operands sorted.
void chainsMergedAndSorted(PNode root) {
    toRest(FoldNumbers, root);
    reassociatedToRest(root);
    toRest(ToSumsAndProducts, root);
    reassociatedToRest(root);
    mergedToRest(root, nkTimes);
    SortOperands(root, nkTimes);
    mergedToRest(root, nkPlus);
    SortOperands(root, nkPlus);
}

} // namespace

void NormalizeTree(PNode root) {
    do {
        chainsMergedAndSorted(root);
    } while (CollectLikeTerms(root) != 0);
    toRest(ToDifferencesAndQuotients, root);
    toRest(FoldNumbers, root);
    mergedToRest(root, nkTimes);
}

void SimplifyTree(PNode root) {
    NormalizeTree(root);
    bool distributed;
    do { // cycle A: multiply out until Distribute finds nothing
        bool split = toRest(SplitRootsAndAbs, root);
        split |= toRest(UnfoldIntegerPowers, root);
        distributed = toRest(Distribute, root);
        if (split || distributed) NormalizeTree(root);
    } while (distributed);
    while (toRest(CombineFractions, root)) { // cycle C: one denominator
        toRest(SplitRootsAndAbs, root);
        toRest(Distribute, root);
        NormalizeTree(root);
    }
}

void SetStepwiseSchedule(bool on) {
    stepwise = on;
}

bool StepwiseSchedule() {
    return stepwise;
}

PNode ExactCalculation(PNode formula) {
    const std::uint64_t errorsBefore = ErrorLeavesMade();
    PNode copy = CopyTree(formula);
    SimplifyTree(copy);
    RefuseUnfoundedResult(formula, copy, errorsBefore);
    return copy;
}

} // namespace vorn
