// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/step_recorder.h"

#include <algorithm>
#include <exception>

#include "approx/real_arithmetic.h"
#include "approx/real_functions.h"
#include "exact/exact_calculation.h"
#include "exact/exact_command.h"
#include "exact/step_display.h"
#include "tree/command_guard.h"
#include "tree/error_leaf.h"
#include "tree/node_store.h"
#include "tree/work_limit.h"

namespace vorn {

namespace {

// The recording's own limits while it runs, and the calculation's state put
// back afterwards: its work count, its node cap, and what folding a copy could
// move: the count of error leaves made, the real-arithmetic error and the
// random state.
class OwnLimits {
  public:
    explicit OwnLimits(std::uint64_t work)
        : done_(WorkDone), limit_(WorkLimit), nodeLimit_(NodeLimit()), mark_(NodeMark()),
          errorLeaves_(ErrorLeavesMade()), random_(RandomState), realError_(RealError) {
        WorkDone = 0;
        WorkLimit = work;
        SetNodeLimit(std::max(nodeLimit_, LiveNodeCount() + CommandNodeLimit));
    }
    ~OwnLimits() {
        WorkDone = done_;
        WorkLimit = limit_;
        SetNodeLimit(nodeLimit_);
        RestoreErrorLeavesMade(errorLeaves_);
        RandomState = random_;
        RealError = realError_;
    }
    OwnLimits(const OwnLimits&) = delete;
    OwnLimits& operator=(const OwnLimits&) = delete;

    std::uint64_t spent() const { return WorkDone; }
    // Frees what an interrupted recording left live.
    void freeLeftovers() const { FreeNodesSince(mark_); }

  private:
    std::uint64_t done_, limit_;
    std::size_t nodeLimit_;
    std::uint64_t mark_;
    std::uint64_t errorLeaves_;
    std::uint64_t random_;
    std::int16_t realError_;
};

} // namespace

TStepRecorder::TStepRecorder(const TNode* formula, TStepLimits limits)
    : limits_(limits), workLeft_(limits.Work) {
    steps_.Steps.push_back(MakeStep(FormulaStepName, formula));
    hashes_.push_back(std::hash<std::string>{}(steps_.Steps.back().Text));
    bytes_ = StepBytes(steps_.Steps.back());
}

void TStepRecorder::PassChanged(PNode root, TSchedulePass pass) {
    anyPass_ = true;
    lastPass_ = pass;
    const std::string_view name = StepName(pass);
    if (!pending_.empty() && name != pendingName_) flush();
    if (stopped_ || !snapshot(root)) {
        stopped_ = true;
        ++steps_.Omitted;
        return;
    }
    pendingName_ = name;
}

// The flat copy of the tree as the pass left it; false when the budgets ran out.
bool TStepRecorder::snapshot(const TNode* root) {
    try {
        FlattenTree(root, pending_);
    } catch (const std::bad_alloc&) {
        pending_.clear();
        return false;
    }
    const std::uint64_t work = pending_.size();
    if (work > workLeft_) pending_.clear();
    workLeft_ -= std::min(workLeft_, work);
    return !pending_.empty();
}

// The pending tree becomes a step of the list.
void TStepRecorder::flush() {
    TCalculationStep step;
    const bool made = shown(step);
    pending_.clear();
    if (!made) {
        stopped_ = true;
        ++steps_.Omitted;
        return;
    }
    add(std::move(step));
}

// The step of the pending tree as a result would show it, made within the
// recording's own budgets; false when they ran out.
bool TStepRecorder::shown(TCalculationStep& step) {
    OwnLimits limits(workLeft_);
    try {
        PNode tree = BuildTree(pending_);
        ToStepDisplayForm(tree);
        step = MakeStep(pendingName_, tree);
        FreeTree(tree);
        CountWork(3 * step.Tree.size()); // the tree, its text and its flat copy
    } catch (const std::exception&) {
        limits.freeLeftovers();
        workLeft_ = 0;
        return false;
    }
    workLeft_ -= std::min(workLeft_, limits.spent());
    return true;
}

void TStepRecorder::add(TCalculationStep step) {
    std::vector<TCalculationStep>& s = steps_.Steps;
    const std::size_t hash = std::hash<std::string>{}(step.Text);
    if (cutBackTo(hash, step.Text)) return; // nothing new to see
    if (s.size() > 1 && step.Name == s.back().Name) {
        replaceLast(std::move(step), hash); // the same kind of step: the later tree
        return;
    }
    if (full(step)) {
        replaceLast(std::move(step), hash);
        ++steps_.Omitted;
        return;
    }
    bytes_ += StepBytes(step);
    s.push_back(std::move(step));
    hashes_.push_back(hash);
}

// A text already shown: the steps after it were a detour that came back, and
// go. False when no kept step reads so.
bool TStepRecorder::cutBackTo(std::size_t hash, const std::string& text) {
    std::vector<TCalculationStep>& s = steps_.Steps;
    std::size_t k = s.size();
    while (k-- > 0)
        if (hashes_[k] == hash && s[k].Text == text) break;
    if (k == std::size_t(-1)) return false;
    if (k + 1 < s.size()) steps_.Omitted = 0; // those left out were on the detour
    while (s.size() > k + 1) {
        bytes_ -= StepBytes(s.back());
        s.pop_back();
        hashes_.pop_back();
    }
    return true;
}

void TStepRecorder::replaceLast(TCalculationStep step, std::size_t hash) {
    bytes_ = bytes_ - StepBytes(steps_.Steps.back()) + StepBytes(step);
    steps_.Steps.back() = std::move(step);
    hashes_.back() = hash;
}

bool TStepRecorder::full(const TCalculationStep& step) const {
    const std::size_t kept = steps_.Steps.size();
    return kept > 1 && (kept >= limits_.Steps || bytes_ + StepBytes(step) > limits_.Bytes);
}

TCalculationSteps TStepRecorder::Finish(const TNode* result) {
    if (!pending_.empty()) flush();
    std::vector<TCalculationStep>& s = steps_.Steps;
    TCalculationStep last =
        MakeStep(StepName(anyPass_ ? lastPass_ : TSchedulePass::FoldNumbers), result);
    if (stopped_) {
        --steps_.Omitted; // the last pass call, only counted so far, is the result
    } else if (s.size() > 1) {
        // The last step showed the tree that is now the result: the result
        // takes its place (the same text, unless a pass changed the tree
        // after it without counting the change).
        last.Name = s.back().Name;
        bytes_ -= StepBytes(s.back());
        s.pop_back();
        hashes_.pop_back();
    }
    std::vector<TStepNode> tree = last.Tree;
    add(std::move(last));
    if (s.size() > 1) s.back().Tree = std::move(tree); // the result's own tree
    return std::move(steps_);
}

bool CalculateFormulaWithSteps(PNode formula, TCalculationSteps& steps, TStepLimits limits) {
    if (formula == nullptr) return false;
    TStepRecorder recorder(formula, limits);
    if (!CalculateFormula(formula, &recorder)) return false;
    steps = recorder.Finish(formula->Child[1]);
    return true;
}

} // namespace vorn
