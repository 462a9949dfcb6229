// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/exact_calculation.h"

#include "exact/fold_numbers.h"
#include "exact/unfounded_result.h"
#include "rewrite/collect_like_terms.h"
#include "rewrite/combine_fractions.h"
#include "rewrite/distribute.h"
#include "rewrite/expand_gaussian_power.h"
#include "rewrite/expand_laurent.h"
#include "rewrite/expand_polynomial.h"
#include "rewrite/expand_scaled_polynomial.h"
#include "rewrite/merge_integer_operands.h"
#include "rewrite/reassociate_chains.h"
#include "rewrite/sort_operands.h"
#include "rewrite/split_roots_and_abs.h"
#include "rewrite/to_differences_and_quotients.h"
#include "rewrite/to_sums_and_products.h"
#include "rewrite/unfold_integer_powers.h"
#include "tree/command.h"
#include "tree/error_leaf.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

// The pass schedule over one tree, telling the observer (if any) of every
// pass call that changed the tree.
class Schedule {
  public:
    Schedule(TCommand& command, PNode root, TCalculationObserver* observer)
        : command_(command), root_(root), observer_(observer), settings_(command.Schedule) {}

    void normalize(int rounds = 1);
    void simplify();
    void restoreDisplayForm();

  private:
    // One call; true when it changed the tree.
    bool once(int (*pass)(TCommand&, PNode), TSchedulePass id) {
        coming(id);
        return changed(pass(command_, root_), id);
    }
    bool once(int (*pass)(TCommand&, PNode, TNodeKind), TNodeKind kind, TSchedulePass id) {
        coming(id);
        return changed(pass(command_, root_, kind), id);
    }

    // Calls the pass until a call returns 0; true when any call changed the tree.
    bool toRest(int (*pass)(TCommand&, PNode), TSchedulePass id) {
        bool any = false;
        while (once(pass, id))
            any = true;
        return any;
    }
    bool toRest(int (*pass)(TCommand&, PNode, TNodeKind), TNodeKind kind, TSchedulePass id) {
        bool any = false;
        while (once(pass, kind, id))
            any = true;
        return any;
    }

    // ReassociateChains and MergeIntegerOperands to rest: one walk each, or
    // the pass called again and again in the stepwise schedule.
    bool reassociatedToRest() {
        if (settings_.Stepwise) return toRest(ReassociateChains, TSchedulePass::ReassociateChains);
        coming(TSchedulePass::ReassociateChains);
        return changed(ReassociateChainsToRest(command_, root_), TSchedulePass::ReassociateChains);
    }
    bool mergedToRest(TNodeKind kind) {
        if (settings_.Stepwise)
            return toRest(MergeIntegerOperands, kind, TSchedulePass::MergeIntegerOperands);
        coming(TSchedulePass::MergeIntegerOperands);
        return changed(MergeIntegerOperandsToRest(command_, root_, kind),
                       TSchedulePass::MergeIntegerOperands);
    }

    // The operand sort: the selection sort on every chain in the stepwise
    // schedule.
    int (*sort() const)(TCommand&, PNode, TNodeKind) {
        return settings_.Stepwise ? SortOperandsBySelection : SortOperands;
    }

    // The shortcuts of the default schedule, each taken only where its result
    // is the one the passes reach, and reported as a step of Distribute: a
    // large polynomial multiplied out at once, in the normal form (so that a
    // whole tree only needs the display form), and a formula that is a power
    // of a Gaussian integer computed. True when the whole tree was the
    // polynomial.
    bool expandedLargePolynomial() {
        if (settings_.Stepwise) return false;
        coming(TSchedulePass::Distribute);
        if (changed(ExpandLargePolynomial(command_, root_, settings_.ExpansionThreshold,
                                          settings_.NestedPowers),
                    TSchedulePass::Distribute))
            return true;
        // A polynomial times numbers, multiplied out into the passes' result;
        // a power of a sum of quotients of names, multiplied out and
        // collected as the passes do, and brought to one denominator where
        // that is known, or else left for the passes to go on from; neither
        // with an observer, whose steps show the passes' way.
        if (observer_ == nullptr) {
            if (ExpandScaledPolynomial(command_, root_, settings_.ExpansionThreshold)) return true;
            const TLaurentExpansion laurent =
                ExpandLaurentPower(command_, root_, settings_.ExpansionThreshold);
            if (laurent != TLaurentExpansion::None) return laurent == TLaurentExpansion::Quotient;
        }
        auto keepOriginal = [this] {
            if (original_ == nullptr) original_ = CopyTree(root_);
        };
        bool collected = false;
        coming(TSchedulePass::Distribute);
        multipliedOut_ =
            changed(ExpandPolynomialSubtrees(command_, root_, settings_.ExpansionThreshold,
                                             keepOriginal, &collected),
                    TSchedulePass::Distribute);
        roundsAfterMultiplyingOut_ = collected ? 2 : 1;
        return false;
    }
    // A pass to rest whose calls after the first (again) leave out the
    // subtrees the call before found at rest, for the same rewrites. The
    // first call is told at once, so that the observer ends the step before
    // it as it did (with the tree as small as it was); the calls after it are
    // told once, all together: of a run of one pass's calls, a step shows the
    // tree the last one left, and each call would make the observer copy a
    // tree that may be the largest of the calculation.
    bool toRestLeavingOut(int (*first)(TCommand&, PNode), int (*again)(TCommand&, PNode),
                          TSchedulePass id) {
        if (!once(first, id)) return false;
        std::size_t calls = 0;
        while (again(command_, root_) != 0)
            ++calls;
        changed(calls != 0, id, calls);
        return true;
    }
    bool distributedToRest() {
        return toRestLeavingOut(Distribute, DistributeAgain, TSchedulePass::Distribute);
    }
    bool expandedGaussianPower() {
        if (settings_.Stepwise) return false;
        coming(TSchedulePass::Distribute);
        return changed(ExpandGaussianPower(command_, root_), TSchedulePass::Distribute);
    }

    // Tells the observer that the pass is to run (no pass: a change that no
    // pass call tells).
    void coming(std::optional<TSchedulePass> id) {
        if (observer_ != nullptr) observer_->ChangeComing(root_, id);
    }
    bool changed(int count, TSchedulePass id, std::size_t calls = 1) {
        if (count == 0) return false;
        if (observer_ != nullptr) observer_->PassChanged(root_, id, calls);
        return true;
    }
    void chainsMergedAndSorted();

    void passes();

    TCommand& command_;
    PNode root_;
    TCalculationObserver* observer_;
    const TScheduleSettings settings_; // the command's
    PNode original_ = nullptr;         // the tree before a polynomial inside it was multiplied out
    // A polynomial inside the tree was multiplied out at once: the normalisation
    // that the passes make after multiplying it out is still owed, in as many
    // rounds of the chain normal form at least as theirs (two when they
    // collect like terms among its products: the second sorts every chain
    // again, with the sums inside it sorted, where a factor compares by the
    // first term of a sum in it).
    bool multipliedOut_ = false;
    int roundsAfterMultiplyingOut_ = 1;
};

// The chain normal form, with the integers of each chain merged and the
// operands sorted.
void Schedule::chainsMergedAndSorted() {
    toRest(FoldNumbers, TSchedulePass::FoldNumbers);
    reassociatedToRest();
    toRest(ToSumsAndProducts, TSchedulePass::ToSumsAndProducts);
    reassociatedToRest();
    mergedToRest(nkTimes);
    once(sort(), nkTimes, TSchedulePass::SortFactors);
    mergedToRest(nkPlus);
    once(sort(), nkPlus, TSchedulePass::SortOperands);
}

// Rounds of the chain normal form until CollectLikeTerms finds nothing, at
// least `rounds` of them.
void Schedule::normalize(int rounds) {
    int round = 0;
    do {
        chainsMergedAndSorted();
        ++round;
    } while (once(CollectLikeTerms, TSchedulePass::CollectLikeTerms) || round < rounds);
    restoreDisplayForm();
}

// The display form: differences and quotients in place of negative terms and
// inverse factors, then the numbers folded and the products' integers merged.
void Schedule::restoreDisplayForm() {
    toRestLeavingOut(ToDifferencesAndQuotients, ToDifferencesAndQuotientsAgain,
                     TSchedulePass::ToDifferencesAndQuotients);
    toRest(FoldNumbers, TSchedulePass::FoldNumbers);
    mergedToRest(nkTimes);
}

// Where the integer limit is passed, the order of the work decides which
// terms become error leaves: when the last error leaf made after a
// polynomial inside the formula was multiplied out at once is one of the
// limit, the calculation starts again from the original without that
// shortcut, so that the errors are the passes' own. (A division by zero, as
// in 1/((1+i)^20+1024), is the same in both.) The work of the first attempt
// is then not charged: the passes start again with the budget they started
// with, so that they finish wherever the stepwise schedule does.
void Schedule::simplify() {
    const std::uint64_t errorsBefore = command_.ErrorLeavesMade;
    const std::uint64_t workBefore = command_.WorkDone;
    if (expandedLargePolynomial()) return restoreDisplayForm();
    passes();
    if (original_ == nullptr) return;
    PNode original = original_;
    original_ = nullptr;
    if (command_.ErrorLeavesMade == errorsBefore ||
        command_.LastErrorCause != TErrorCause::IntegerLimit)
        return FreeTree(original);
    coming(std::nullopt);
    ReplaceNode(root_, original);
    command_.WorkDone = workBefore;
    passes();
}

// Cycles A and C. Where a polynomial inside the tree was multiplied out at
// once, the first round stands for the passes' round that multiplies it out,
// and the passes go on with another: it is taken when it can multiply out
// something that the first left (the 3^9 of (x/3)^9/(a+b+c)^3, beside the
// polynomial once normalised); else it would only unfold the powers of names
// and collect them again.
void Schedule::passes() {
    normalize();
    bool distributed, onlyForTheShortcut = false;
    do { // multiply out until Distribute finds nothing
        bool split = toRest(SplitRootsAndAbs, TSchedulePass::SplitRootsAndAbs);
        split |= expandedGaussianPower();
        if (onlyForTheShortcut && !split && !MayDistribute(root_)) break;
        split |= toRest(UnfoldIntegerPowers, TSchedulePass::UnfoldIntegerPowers);
        distributed = distributedToRest();
        onlyForTheShortcut = multipliedOut_ && !distributed;
        if (split || distributed || multipliedOut_) normalize(roundsAfterMultiplyingOut_);
        distributed |= multipliedOut_;
        multipliedOut_ = false;
        roundsAfterMultiplyingOut_ = 1;
    } while (distributed);
    while (toRest(CombineFractions, TSchedulePass::CombineFractions)) { // one denominator
        toRest(SplitRootsAndAbs, TSchedulePass::SplitRootsAndAbs);
        distributedToRest();
        normalize();
    }
}

} // namespace

void NormalizeTree(TCommand& command, PNode root, TCalculationObserver* observer) {
    Schedule(command, root, observer).normalize();
}

void RestoreDisplayForm(TCommand& command, PNode root, TCalculationObserver* observer) {
    Schedule(command, root, observer).restoreDisplayForm();
}

void SimplifyTree(TCommand& command, PNode root, TCalculationObserver* observer) {
    Schedule(command, root, observer).simplify();
}

PNode ExactCalculation(TCommand& command, PNode formula, TCalculationObserver* observer) {
    const std::uint64_t errorsBefore = command.ErrorLeavesMade;
    PNode copy = CopyTree(formula);
    SimplifyTree(command, copy, observer);
    if (observer != nullptr) observer->ChangeComing(copy, std::nullopt); // perhaps refused
    RefuseUnfoundedResult(command, formula, copy, errorsBefore);
    return copy;
}

} // namespace vorn
