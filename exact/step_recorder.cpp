// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/step_recorder.h"

#include <algorithm>
#include <exception>

#include "display/formula_text.h"
#include "exact/exact_calculation.h"
#include "exact/exact_command.h"
#include "exact/step_display.h"
#include "exact/step_shape.h"
#include "exact/teaching_steps.h"
#include "exact/unfounded_result.h"
#include "tree/command.h"
#include "tree/command_guard.h"
#include "tree/error_leaf.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

std::size_t textHash(const std::string& text) {
    return std::hash<std::string>{}(text);
}

// The passes whose steps a taught expansion covers: the power unfolded, the
// products multiplied out and their terms brought into one chain and sorted.
bool expansionPass(TSchedulePass pass) {
    switch (pass) {
    case TSchedulePass::CollectLikeTerms:
    case TSchedulePass::SplitRootsAndAbs:
    case TSchedulePass::CombineFractions:
    case TSchedulePass::FactorizeInteger:
        return false;
    default:
        return true;
    }
}

bool isSortPass(TSchedulePass pass) {
    return pass == TSchedulePass::SortOperands || pass == TSchedulePass::SortFactors;
}

void clearRestMarks(PNode n) {
    SetRestMark(n, false);
    for (int i = 0; i < n->Count; ++i)
        clearRestMarks(n->Child[i]);
}

// A copy of the calculation's tree without the rest marks its passes left,
// so that the display form walks it as a tree of its own.
PNode unmarkedCopy(const TNode* root) {
    PNode copy = CopyTree(const_cast<PNode>(root));
    clearRestMarks(copy);
    return copy;
}

bool isErrorLeaf(const TCalculationStep& step) {
    return step.Tree.size() == 1 && step.Tree[0].Kind == nkError;
}

} // namespace

TStepRecorder::TStepRecorder(TCommand& command, const TNode* formula, TStepLimits limits)
    : command_(command), limits_(limits), workLeft_(limits.Work),
      errorsBefore_(command.ErrorLeavesMade), errorsSeen_(errorsBefore_) {
    steps_.Steps.reserve(4); // most lists are the formula, a step or two and the result
    kept_.reserve(4);
    add({MakeStep(FormulaStepName, formula), shaper_(command_, formula), false}, false);
}

void TStepRecorder::PassChanged(PNode root, TSchedulePass pass, std::size_t calls) {
    anyPass_ = true;
    lastPass_ = pass;
    if (errorStop_) return;
    if (pendingRoot_ != nullptr && StepName(pass) != StepName(pendingPass_)) flush();
    if (errorDropped(root)) {
        errorStop_ = true; // what follows has no ground: the result says ERREUR
        return;
    }
    pendingPass_ = pass;
    if (stopped_) {
        steps_.Omitted += calls;
        return;
    }
    prepared_ = false;
    pendingRoot_ = showsNothingNew(pass) ? nullptr : root;
}

// The pending tree is the calculation's own until a pass of another step is
// to change it: its step is made then, from the tree as it still is.
void TStepRecorder::ChangeComing(const TNode*, std::optional<TSchedulePass> pass) {
    if (pendingRoot_ == nullptr || prepared_ || errorStop_) return;
    if (pass.has_value() && StepName(*pass) == StepName(pendingPass_)) return;
    if (pendingReorders()) {
        pendingRoot_ = nullptr;
        return;
    }
    prepare();
}

// True when the tree after the pass would surely be dropped, told without its
// display form or even its shape: a sort only reorders, and the steps of a
// taught expansion are shown already.
bool TStepRecorder::showsNothingNew(TSchedulePass pass) {
    if (isSortPass(pass)) {
        reorderName_ = StepName(pass);
        return true;
    }
    return expanding_ && expansionPass(pass);
}

// True when the pending tree has the last step's order-free shape: it only
// reorders it and is dropped. Told once for a run of calls of one step, on the
// tree the last of them left.
bool TStepRecorder::pendingReorders() {
    return shaper_(command_, pendingRoot_) == kept_.back().shape;
}

// True once the tree holds no error leaf although the calculation made one.
bool TStepRecorder::errorDropped(const TNode* root) {
    const std::uint64_t made = command_.ErrorLeavesMade;
    if (made == errorsSeen_) return errorsSeen_ != errorsBefore_ && !HoldsErrorLeaf(root);
    if (!causeKnown_) cause_ = command_.LastErrorCause;
    causeKnown_ = true;
    errorsSeen_ = made;
    return !HoldsErrorLeaf(root);
}

// The pending tree becomes a step of the list, after the steps that teach it.
void TStepRecorder::flush() {
    if (!prepared_) {
        if (pendingReorders()) {
            pendingRoot_ = nullptr;
            return;
        }
        prepare();
    }
    TShown step = std::move(preparedStep_);
    std::vector<TShown> taught;
    bool expansion = false;
    const bool made = preparedMade_ && taughtWithin(step, taught, expansion);
    pendingRoot_ = nullptr;
    prepared_ = false;
    if (!made) {
        stopped_ = true;
        ++steps_.Omitted;
        return;
    }
    if (errorsSeen_ != errorsBefore_ && !step.holdsError) {
        errorStop_ = true; // the display form itself dropped the error (ERREUR^0)
        return;
    }
    expanding_ = expansion;
    for (TShown& t : taught)
        add(std::move(t), true);
    if (!expansion && !step.step.Tree.empty()) add(std::move(step), !taught.empty());
}

// The step of the pending tree as a result would show it, made within the
// recording's own budgets from a copy of the tree (preparedMade_ false when
// they ran out).
void TStepRecorder::prepare() {
    // Made in a child command, which folding the copies leaves no trace in
    // the calculation's error leaves, random state and real error; its work
    // is the command's too, so that the two together keep to its time.
    prepared_ = true;
    preparedStep_ = {};
    TShown& step = preparedStep_;
    const std::uint64_t mark = NodeMark();
    ChildCommand child(command_, workLeft_, CommandNodeLimit);
    TCommand& aside = child.command();
    try {
        PNode tree = unmarkedCopy(pendingRoot_);
        ToStepDisplayForm(aside, tree);
        step.shape = shaper_(aside, tree);
        // Looked for only once the calculation made an error leaf.
        step.holdsError = errorsSeen_ == errorsBefore_ || HoldsErrorLeaf(tree);
        // A step that reads as the last one is not kept: it needs neither its
        // name, its text (unless its shape differs), its flat tree nor teaching.
        if (step.shape != kept_.back().shape) {
            step.step.Text = FormulaText(tree);
            if (step.step.Text != steps_.Steps.back().Text) {
                step.step.Name = StepName(pendingPass_);
                FlattenTree(tree, step.step.Tree);
                aside.CountWork(3 * step.step.Tree.size()); // the tree, its text and its flat copy
            }
        }
        FreeTree(tree);
    } catch (const std::exception&) {
        FreeNodesSince(mark); // what the interrupted recording left live
        workLeft_ = 0;
        preparedMade_ = false;
        return;
    }
    workLeft_ -= std::min(workLeft_, child.spent());
    preparedMade_ = true;
}

// The steps that teach a step to be kept, made within the recording's own
// budgets; false when they ran out.
bool TStepRecorder::taughtWithin(TShown& step, std::vector<TShown>& taught, bool& expansion) {
    if (step.step.Tree.empty()) return true;
    const std::uint64_t mark = NodeMark();
    ChildCommand child(command_, workLeft_, CommandNodeLimit);
    try {
        teach(child.command(), step, taught, expansion);
    } catch (const std::exception&) {
        FreeNodesSince(mark);
        workLeft_ = 0;
        return false;
    }
    workLeft_ -= std::min(workLeft_, child.spent());
    return true;
}

// The steps that teach the coming one, from the step shown last; none when
// the coming step shows nothing new.
void TStepRecorder::teach(TCommand& aside, TShown& step, std::vector<TShown>& taught,
                          bool& expansion) {
    const TCalculationStep& last = steps_.Steps.back();
    if (!MayTeach(last.Tree, pendingPass_)) return;
    PNode shown = BuildTree(last.Tree);
    TTeaching teaching = TeachSteps(aside, shown, pendingPass_);
    FreeTree(shown);
    for (const TTaughtStep& t : teaching.Steps) {
        taught.push_back({MakeStep(t.Name, t.Tree), shaper_(aside, t.Tree), false});
        FreeTree(t.Tree);
    }
    if (!teaching.ComingName.empty()) step.step.Name = teaching.ComingName;
    expansion = teaching.Expansion;
}

// A step joins the list unless it shows nothing new: the text of a kept step
// (the list goes back to it) or the last one's terms in another order. A step
// of the passes with the name of the last one takes its place.
void TStepRecorder::add(TShown shown, bool taught) {
    std::vector<TCalculationStep>& s = steps_.Steps;
    const std::size_t hash = textHash(shown.step.Text);
    if (cutBackTo(hash, shown.step.Text)) return;
    if (!s.empty() && shown.shape == kept_.back().shape) return; // only reordered
    const bool merges = !taught && s.size() > 1 && !kept_.back().taught;
    if (merges && shown.step.Name == s.back().Name) {
        replaceLast(std::move(shown), hash); // the same kind of step: the later tree
        return;
    }
    if (full(shown.step)) {
        replaceLast(std::move(shown), hash);
        ++steps_.Omitted;
        return;
    }
    bytes_ += StepBytes(shown.step);
    kept_.push_back({hash, shown.shape, taught});
    s.push_back(std::move(shown.step));
}

// A text already shown: the steps after it were a detour that came back, and
// go. False when no kept step reads so.
bool TStepRecorder::cutBackTo(std::size_t hash, const std::string& text) {
    std::vector<TCalculationStep>& s = steps_.Steps;
    std::size_t k = s.size();
    while (k-- > 0)
        if (kept_[k].textHash == hash && s[k].Text == text) break;
    if (k == std::size_t(-1)) return false;
    if (k + 1 < s.size()) steps_.Omitted = 0; // those left out were on the detour
    while (s.size() > k + 1)
        popLast();
    return true;
}

void TStepRecorder::replaceLast(TShown shown, std::size_t hash) {
    bytes_ = bytes_ - StepBytes(steps_.Steps.back()) + StepBytes(shown.step);
    steps_.Steps.back() = std::move(shown.step);
    kept_.back() = {hash, shown.shape, false};
}

void TStepRecorder::popLast() {
    bytes_ -= StepBytes(steps_.Steps.back());
    steps_.Steps.pop_back();
    kept_.pop_back();
}

bool TStepRecorder::full(const TCalculationStep& step) const {
    const std::size_t kept = steps_.Steps.size();
    return kept > 1 && (kept >= limits_.Steps || bytes_ + StepBytes(step) > limits_.Bytes);
}

TCalculationSteps TStepRecorder::Finish(const TNode* result) {
    if (pendingRoot_ != nullptr && !errorStop_) flush();
    std::vector<TCalculationStep>& s = steps_.Steps;
    TCalculationStep last =
        MakeStep(StepName(anyPass_ ? lastPass_ : TSchedulePass::FoldNumbers), result);
    if (errorStop_) {
        // The steps end before the error was dropped; the result follows.
    } else if (stopped_) {
        --steps_.Omitted; // the last pass call, only counted so far, is the result
    } else if (s.size() > 1) {
        // The last step showed the tree that is now the result, perhaps in
        // another order: the result takes its place under its name.
        last.Name = s.back().Name;
        popLast();
    } else if (!reorderName_.empty()) {
        last.Name = reorderName_; // the formula, its terms or factors in another order
    }
    // The result ends the list, whatever it shows; a kept step that reads as
    // it ends the list in its place, with the result's own tree.
    const std::size_t hash = textHash(last.Text);
    if (cutBackTo(hash, last.Text)) {
        if (s.size() > 1) s.back().Tree = std::move(last.Tree);
    } else {
        if (full(last)) {
            popLast();
            ++steps_.Omitted;
        }
        bytes_ += StepBytes(last);
        kept_.push_back({hash, 0, false});
        s.push_back(std::move(last));
    }
    if (s.size() > 1 && isErrorLeaf(s.back())) {
        if (!causeKnown_) cause_ = command_.LastErrorCause; // the result refused at the end
        s.back().Name = ErrorStepName(cause_);
    }
    return std::move(steps_);
}

bool CalculateFormulaWithSteps(TCommand& command, PNode formula, TCalculationSteps& steps,
                               TStepLimits limits) {
    if (formula == nullptr) return false;
    // Powers of nested sums keep the passes' way, which the steps show.
    struct TRestored {
        bool& Setting;
        const bool Value;
        ~TRestored() { Setting = Value; }
    } restored{command.Schedule.NestedPowers, command.Schedule.NestedPowers};
    command.Schedule.NestedPowers = false;
    TStepRecorder recorder(command, formula, limits);
    if (!CalculateFormula(command, formula, &recorder)) return false;
    steps = recorder.Finish(formula->Child[1]);
    return true;
}

} // namespace vorn
