// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps of an exact calculation, as a student reads them: the formula,
// then each visible change with the name of what was done, the result last.
// A step keeps its tree outside the node store, so that a step list outlives
// the command without holding live nodes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exact/calculation_observer.h"
#include "tree/error_leaf.h"
#include "tree/node.h"

namespace vorn {

// One node of a step's tree, in prefix order (a node, then its Count children).
struct TStepNode {
    TText Text;
    std::int32_t Value = 0;
    TNodeKind Kind = nkName;
    std::uint8_t Count = 0;
};

struct TCalculationStep {
    std::string Name;            // French, UTF-8: "Produits développés"
    std::string Text;            // the formula text (UTF-8): "a*a+a*b+b*a+b*b"
    std::vector<TStepNode> Tree; // the tree drawn for the step
    // The texts of its free-text nodes (nkText), which hold their number here
    // as Value: "aucune solution".
    std::vector<std::string> LongTexts;
};

struct TCalculationSteps {
    // The formula first, the result last; at most MaxKeptSteps.
    std::vector<TCalculationStep> Steps;
    // Steps left out, between the last two kept ones, once the list was full.
    std::size_t Omitted = 0;
};

inline constexpr std::size_t MaxKeptSteps = 500;

// The name of the first step, and those of the steps that teach (see
// exact/teaching_steps.h) beside the passes' own.
inline constexpr std::string_view FormulaStepName = "Formule";
inline constexpr std::string_view NumbersStepName = "Calcul sur les nombres";
inline constexpr std::string_view CommonDenominatorStepName = "Réduction au même dénominateur";
inline constexpr std::string_view FractionsAddedStepName = "Fractions additionnées";
inline constexpr std::string_view SquareFactorStepName = "Facteur carré mis en évidence";
inline constexpr std::string_view RootsSimplifiedStepName = "Racines simplifiées";
inline constexpr std::string_view PowerAsProductStepName = "Puissance écrite en produit";
inline constexpr std::string_view IdentityStepName = "Identité remarquable";
inline constexpr std::string_view ExpandedStepName = "Produits développés";
// The last step of a calculation whose result is ERREUR, saying why:
// "Erreur de calcul (division par zéro)".
std::string ErrorStepName(TErrorCause cause);
// The line that stands for the steps left out: "… 3 étapes de plus".
std::string OmittedStepsText(std::size_t omitted);
// The French name of the step a pass makes.
std::string_view StepName(TSchedulePass pass);

// A step made from a tree: its name, its formula text and a flat copy of it.
TCalculationStep MakeStep(std::string_view name, const TNode* root);
// The flat copy of a tree, in place of what nodes held.
void FlattenTree(const TNode* root, std::vector<TStepNode>& nodes);
// A new tree (node store) from a flat copy; nil for none. The caller frees it.
PNode BuildTree(const std::vector<TStepNode>& nodes);
// A new tree (node store) of a step, for drawing it; the caller frees it.
PNode StepTree(const TCalculationStep& step);
// The bytes a step holds, for the recorder's memory bound.
std::size_t StepBytes(const TCalculationStep& step);

} // namespace vorn
