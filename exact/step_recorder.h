// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The observer that writes the step list of one exact calculation.
//
// Consecutive pass calls whose steps have the same name make one step, the
// tree after the last of them: the recorder copies the tree only when a pass
// of another step is about to change it, and shows it once that pass did. A
// step is shown as a copy brought into the display form of a result
// (differences and quotients, numbers folded), so that a student never sees
// sums of (-1)·b or powers ^(-1). A step that reads as the one before, or
// only puts its terms or factors in another order, is dropped; one that reads
// as an earlier one takes the list back to it (the detour showed nothing new).
// Where a pass does in one go what a student writes in two, the steps that
// teach (exact/teaching_steps.h) come before the pass's own. Once an error
// leaf that the calculation made is gone from the tree, the steps stop: the
// result, ERREUR, follows under a name that says why.
//
// The recording shares the command's work budget: its copies and passes are
// counted to the command, and it takes at most what the command has left (a
// recording that spends the rest stops, and the command is then abandoned
// like any other that ran out of time). It has caps of its own for its steps
// and bytes, counts not against the command's node cap and holds no nodes
// while the calculation runs.
#include <cstdint>
#include <optional>

#include "exact/calculation_steps.h"
#include "exact/step_shape.h"
#include "tree/command.h"
#include "tree/command_guard.h"

namespace vorn {

// What the recording of one command may keep and take.
struct TStepLimits {
    std::size_t Steps = MaxKeptSteps;
    std::size_t Bytes = std::size_t(64) << 20;
    std::uint64_t Work = CommandWorkLimit; // and no more than the command has left
};

class TStepRecorder final : public TCalculationObserver {
  public:
    // The formula is the first step; command is the calculation's, whose
    // budget the recording shares.
    TStepRecorder(TCommand& command, const TNode* formula, TStepLimits limits = {});

    void ChangeComing(const TNode* root, std::optional<TSchedulePass> pass) override;
    void PassChanged(PNode root, TSchedulePass pass, std::size_t calls = 1) override;

    // The step list, its last step the result itself.
    TCalculationSteps Finish(const TNode* result);

  private:
    // What the recorder knows of a kept step beside its text and tree.
    struct TKept {
        std::size_t textHash;
        std::uint64_t shape; // OrderFreeShape of its tree
        bool taught;         // a step that teaches: the next step never merges into it
    };
    struct TShown {
        TCalculationStep step; // neither named nor flattened when it reads as the last step
        std::uint64_t shape;
        bool holdsError; // true too while the calculation has made no error leaf
    };

    bool showsNothingNew(TSchedulePass pass);
    bool pendingReorders();
    bool errorDropped(const TNode* root);
    void prepare();
    void flush();
    bool taughtWithin(TShown& step, std::vector<TShown>& taught, bool& expansion);
    void teach(TCommand& aside, TShown& step, std::vector<TShown>& taught, bool& expansion);
    void add(TShown shown, bool taught);
    bool cutBackTo(std::size_t hash, const std::string& text);
    void replaceLast(TShown shown, std::size_t hash);
    void popLast();
    bool full(const TCalculationStep& step) const;

    TCommand& command_;
    TCalculationSteps steps_;
    std::vector<TKept> kept_;
    std::size_t bytes_ = 0;
    TStepLimits limits_;
    std::uint64_t workLeft_;
    // The tree after the last call, not yet shown: the calculation's own,
    // which the recorder copies only once a pass of another step is to change
    // it (ChangeComing), into the step it shows (prepared_, preparedStep_).
    const TNode* pendingRoot_ = nullptr;
    bool prepared_ = false;
    bool preparedMade_ = false; // within the budgets
    TShown preparedStep_;
    TSchedulePass pendingPass_ = TSchedulePass::FoldNumbers;
    OrderFreeShaper shaper_;
    bool stopped_ = false;   // a budget ran out: the rest is only counted
    bool expanding_ = false; // the taught expansion covers the passes' steps
    bool anyPass_ = false;
    std::string_view reorderName_; // of the last step dropped for only reordering
    TSchedulePass lastPass_ = TSchedulePass::FoldNumbers;
    // The error leaves: made before the calculation, made so far, and the
    // cause of the first one it made; errorStop_ once one was dropped.
    std::uint64_t errorsBefore_, errorsSeen_;
    bool causeKnown_ = false;
    TErrorCause cause_ = TErrorCause::IntegerLimit;
    bool errorStop_ = false;
};

// The exact calculation command (CalculateFormula) with its step list.
bool CalculateFormulaWithSteps(TCommand& command, PNode formula, TCalculationSteps& steps,
                               TStepLimits limits = {});

} // namespace vorn
