// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/calculation_steps.h"

#include "display/formula_text.h"
#include "tree/node_store.h"

namespace vorn {

// Passes that differ only in the form they prepare share one name, so different passes can show
// the same title. The switch has no default, which lets a compiler warn when a new pass has no
// name.
std::string_view StepName(TSchedulePass pass) {
    switch (pass) {
    case TSchedulePass::FoldNumbers:
        return NumbersStepName;
    case TSchedulePass::ReassociateChains:
    case TSchedulePass::ToSumsAndProducts:
    case TSchedulePass::ToDifferencesAndQuotients:
        return "Écriture en sommes et produits";
    case TSchedulePass::MergeIntegerOperands:
        return "Nombres regroupés";
    case TSchedulePass::SortOperands:
        return "Termes rangés";
    case TSchedulePass::SortFactors:
        return "Facteurs rangés";
    case TSchedulePass::CollectLikeTerms:
        return "Termes semblables réduits";
    case TSchedulePass::SplitRootsAndAbs:
        return "Racines et valeurs absolues séparées";
    case TSchedulePass::UnfoldIntegerPowers:
        return "Puissances écrites en produits";
    case TSchedulePass::Distribute:
        return ExpandedStepName;
    case TSchedulePass::CombineFractions:
        return CommonDenominatorStepName;
    case TSchedulePass::FactorizeInteger:
        return "Décomposition en facteurs premiers";
    }
    return "";
}

namespace {

// Written in lower case because ErrorStepName sets it in parentheses inside its own sentence.
std::string_view errorCauseText(TErrorCause cause) {
    switch (cause) {
    case TErrorCause::IntegerLimit:
        return "un nombre dépasse la limite des entiers";
    case TErrorCause::DivisionByZero:
        return "division par zéro";
    case TErrorCause::NegativeRoot:
        return "racine carrée d'un nombre négatif";
    case TErrorCause::OutsideDomain:
        return "fonction sans valeur en ce point";
    case TErrorCause::UnreadableDecimal:
        return "nombre décimal sans fraction assez proche";
    }
    return "";
}

} // namespace

std::string ErrorStepName(TErrorCause cause) {
    return "Erreur de calcul (" + std::string(errorCauseText(cause)) + ")";
}

std::string OmittedStepsText(std::size_t omitted) {
    return "… " + std::to_string(omitted) + (omitted == 1 ? " étape de plus" : " étapes de plus");
}

namespace {

// The room a flat copy takes at once: most steps' trees fit in it, so that
// the copy seldom grows.
constexpr std::size_t FirstTreeNodes = 16;

// The long texts of nkText nodes go to longTexts when it is given.
void flatten(const TNode* n, std::vector<TStepNode>& out,
             std::vector<std::string>* longTexts = nullptr) {
    // Each node goes before its children and carries their count, so no links are needed: a + 2
    // becomes + with count 2, then a and 2 with count 0.
    out.push_back({n->Text, n->Value, n->Kind, static_cast<std::uint8_t>(n->Count)});
    if (n->Kind == nkText && longTexts != nullptr) {
        // In the flat copy, Value becomes the index of the text in longTexts, which rebuild looks
        // up. Without longTexts, Value is copied as it is.
        out.back().Value = static_cast<std::int32_t>(longTexts->size());
        longTexts->emplace_back(LongTextOf(n));
    }
    for (int i = 0; i < n->Count; ++i)
        flatten(n->Child[i], out, longTexts);
}

// Builds the subtree starting at next and moves next past it.
PNode rebuild(const std::vector<TStepNode>& nodes, std::size_t& next,
              const std::vector<std::string>* longTexts = nullptr) {
    // The counts alone tell where a subtree ends, so nodes must hold a whole tree in the order
    // flatten wrote it.
    const TStepNode& s = nodes[next++];
    PNode n = NewNode();
    n->Kind = s.Kind;
    n->Text = s.Text;
    n->Value = s.Value;
    // An index outside longTexts leaves the node with its short Text alone.
    if (s.Kind == nkText && longTexts != nullptr && s.Value >= 0 &&
        static_cast<std::size_t>(s.Value) < longTexts->size())
        SetLongText(n, (*longTexts)[s.Value]);
    // Count goes up only once a child is finished, so if making one throws, FreeTree meets no
    // empty slot and frees just what was built.
    try {
        for (; n->Count < s.Count; ++n->Count)
            n->Child[n->Count] = rebuild(nodes, next, longTexts);
    } catch (...) {
        FreeTree(n); // the children made so far
        throw;
    }
    return n;
}

} // namespace

// The step holds its own text and flat copy of the tree, so the calculation may go on changing or
// free root afterwards.
TCalculationStep MakeStep(std::string_view name, const TNode* root) {
    TCalculationStep step;
    step.Name = name;
    step.Text = FormulaText(root);
    step.Tree.reserve(FirstTreeNodes);
    flatten(root, step.Tree, &step.LongTexts);
    return step;
}

// Clearing first lets a caller use the same vector again and again without a new allocation. Long
// texts are not kept here; where they matter, MakeStep and StepTree are the pair to use.
void FlattenTree(const TNode* root, std::vector<TStepNode>& nodes) {
    nodes.clear();
    nodes.reserve(FirstTreeNodes);
    flatten(root, nodes);
}

// Undoes FlattenTree. The new tree is the caller's to free, and an empty list gives nullptr.
PNode BuildTree(const std::vector<TStepNode>& nodes) {
    if (nodes.empty()) return nullptr;
    std::size_t next = 0;
    return rebuild(nodes, next);
}

// Undoes the flattening of MakeStep, long texts included; the caller frees the tree.
PNode StepTree(const TCalculationStep& step) {
    if (step.Tree.empty()) return nullptr;
    std::size_t next = 0;
    return rebuild(step.Tree, next, &step.LongTexts);
}

// Counts sizes in use, not capacities: a step of 3 nodes counts 3, though room for FirstTreeNodes
// was reserved.
std::size_t StepBytes(const TCalculationStep& step) {
    std::size_t bytes =
        sizeof step + step.Name.size() + step.Text.size() + step.Tree.size() * sizeof(TStepNode);
    for (const std::string& text : step.LongTexts)
        bytes += sizeof text + text.size();
    return bytes;
}

} // namespace vorn
