// SPDX-License-Identifier: GPL-3.0-or-later
// The expansion of a power of a sum as a student writes it: the square of a
// two-term sum by its identity, a higher power two factors at a time,
// (x+1)^3 = (x+1)^2·(x+1) = (x^2+2·x+1)·(x+1) = x^3+3·x^2+3·x+1, each product
// multiplied out by the exact calculation itself.
#include <vector>

#include "exact/calculation_steps.h"
#include "exact/exact_calculation.h"
#include "exact/teaching_steps.h"
#include "exact/unfounded_result.h"
#include "rewrite/rotate.h"
#include "tree/command.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

// Beyond it the steps would be many and long; the passes' steps stay.
constexpr std::int32_t MaxTaughtExponent = 6;
// Powers of sums taught in one step of the passes.
constexpr int MaxTaughtPowers = 3;
// The most work the steps of one power may take. Larger expansions, whose
// lines no one reads term by term, keep the passes' own steps: teaching them
// would double the command's time, or spend its whole budget.
constexpr std::uint64_t MaxTeachingWork = 10'000'000;

bool isSumPower(const TNode* n) {
    return n->Kind == nkPower && IsAdditive(n->Child[0]->Kind) && isInteger(n->Child[1]) &&
           n->Child[1]->Value >= 2 && n->Child[1]->Value <= MaxTaughtExponent;
}

// The child indices that lead to the first power of a sum (prefix order).
bool findSumPower(const TNode* n, std::vector<int>& path) {
    if (isSumPower(n)) return true;
    for (int i = 0; i < n->Count; ++i) {
        path.push_back(i);
        if (findSumPower(n->Child[i], path)) return true;
        path.pop_back();
    }
    return false;
}

PNode nodeAt(PNode tree, const std::vector<int>& path) {
    for (int i : path)
        tree = tree->Child[i];
    return tree;
}

bool hasTwoTerms(const TNode* sum) {
    return !IsAdditive(sum->Child[0]->Kind) && !IsAdditive(sum->Child[1]->Kind);
}

PNode power(PNode base, int k) {
    return k == 1 ? CopyTree(base) : JoinNodes(CopyTree(base), nkPower, NewInteger(k));
}

// (A ± B)^2 -> A^2 ± 2·A·B + B^2
PNode squareIdentity(PNode sum) {
    PNode a = sum->Child[0], b = sum->Child[1];
    PNode middle = JoinNodes(JoinNodes(NewInteger(2), nkTimes, CopyTree(a)), nkTimes, CopyTree(b));
    return JoinNodes(JoinNodes(power(a, 2), sum->Kind, middle), nkPlus, power(b, 2));
}

// S^k multiplied out by the exact calculation; nil when it holds an error.
PNode expanded(TCommand& command, PNode sum, int k) {
    PNode p = power(sum, k);
    PNode e = ExactCalculation(command, p);
    FreeTree(p);
    if (!HoldsErrorLeaf(e)) return e;
    FreeTree(e);
    return nullptr;
}

// A copy of the tree with the node at path replaced by part (taken over).
PNode withPart(PNode tree, const std::vector<int>& path, PNode part) {
    PNode copy = CopyTree(tree);
    ReplaceNode(nodeAt(copy, path), part);
    return copy;
}

// The steps of the power at path in tree; false when one cannot be made.
bool powerSteps(TCommand& command, PNode tree, const std::vector<int>& path,
                std::vector<TTaughtStep>& steps) {
    PNode at = nodeAt(tree, path), sum = at->Child[0];
    const int n = at->Child[1]->Value;
    const bool binomial = hasTwoTerms(sum);
    if (n == 2) {
        if (!binomial) return false; // the passes' own product shows it
        steps.push_back({IdentityStepName, withPart(tree, path, squareIdentity(sum))});
        return true;
    }
    PNode product = JoinNodes(power(sum, 2), nkTimes, power(sum, n - 2));
    steps.push_back({PowerAsProductStepName, withPart(tree, path, product)});
    for (int k = 2; k <= n; ++k) {
        PNode e = expanded(command, sum, k);
        if (e == nullptr) return false;
        PNode part = k == n ? e : JoinNodes(e, nkTimes, power(sum, n - k));
        steps.push_back(
            {k == 2 && binomial ? IdentityStepName : ExpandedStepName, withPart(tree, path, part)});
    }
    return true;
}

// The steps of the power at path within MaxTeachingWork; false, with nothing
// left of them, when they would take more. The command's own budget running
// out still ends the recording.
bool powerStepsWithinWork(TCommand& command, PNode tree, const std::vector<int>& path,
                          std::vector<TTaughtStep>& steps) {
    const bool ownCap = command.WorkLimit - command.WorkDone > MaxTeachingWork;
    const std::uint64_t mark = NodeMark();
    const std::size_t before = steps.size();
    try {
        ChildCommand teaching(command, MaxTeachingWork);
        // Every power multiplied out at once, however small: the shortcut
        // gives the passes' result for a fraction of their work, and the
        // small powers it takes here never come near the cap.
        teaching.command().Schedule.ExpansionThreshold = 0;
        return powerSteps(teaching.command(), tree, path, steps);
    } catch (const WorkLimitError&) {
        if (!ownCap) throw;
        FreeNodesSince(mark); // the steps made so far and the interrupted product
        steps.resize(before);
        return false;
    }
}

} // namespace

bool TeachPowerExpansion(TCommand& command, PNode shown, TTeaching& teaching) {
    std::vector<TTaughtStep> steps;
    PNode tree = shown;
    std::vector<int> path;
    for (int round = 0; round < MaxTaughtPowers && findSumPower(tree, path); ++round) {
        const std::size_t before = steps.size();
        if (!powerStepsWithinWork(command, tree, path, steps)) { // none or all of its steps
            for (std::size_t k = before; k < steps.size(); ++k)
                FreeTree(steps[k].Tree);
            steps.resize(before);
            break;
        }
        tree = steps.back().Tree;
        path.clear();
    }
    if (steps.empty()) return false;
    teaching.Steps.insert(teaching.Steps.end(), steps.begin(), steps.end());
    teaching.Expansion = true;
    return true;
}

} // namespace vorn
