// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps a student writes where a pass does two things in one go: the
// fractions over their common denominator before they are added, the square
// factor of a root brought out before it leaves the root, the operations on
// numbers one at a time, a power of a sum expanded two factors at a time.
// Each is a tree of the same value as the step before it, made from that
// step's tree alone.
#include <string_view>
#include <vector>

#include "exact/calculation_observer.h"
#include "exact/calculation_steps.h"
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

struct TTaughtStep {
    std::string_view Name;
    PNode Tree; // of the node store; the caller frees it
};

struct TTeaching {
    // The steps between the step shown and the one the pass makes.
    std::vector<TTaughtStep> Steps;
    // The name the pass's own step takes after them, when it says more.
    std::string_view ComingName;
    // The steps end on the power expanded: the passes' own steps of the
    // expansion (the power unfolded, the products, the sort) show nothing more.
    bool Expansion = false;
};

// A quick look at the flat tree of the step shown: false when TeachSteps
// surely finds nothing to teach before the coming pass.
bool MayTeach(const std::vector<TStepNode>& shown, TSchedulePass coming);

// What to show between the step shown (a tree in display form) and the step
// of the coming pass; no steps when the pass has nothing to teach there.
TTeaching TeachSteps(TCommand& command, PNode shown, TSchedulePass coming);

// The expansion of a power of a sum in the tree, two factors at a time, or
// the identity of a square; false when the tree has no such power.
bool TeachPowerExpansion(TCommand& command, PNode shown, TTeaching& teaching);

} // namespace vorn
