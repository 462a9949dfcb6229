// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebra/derive_formula.h"

#include <algorithm>

#include "algebra/derivative_rules.h"
#include "algebra/function_derivatives.h"
#include "algebra/unknown.h"
#include "exact/exact_calculation.h"
#include "exact/step_recorder.h"
#include "tree/ansi.h"
#include "tree/error_leaf.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

// An equation, or a formula set against its value (the reader makes
// relations at the root only).
bool isRelation(const TNode* n) {
    return n->Kind == nkEqual || n->Kind == nkApprox;
}

// The first call in reading order that holds the unknown and has no known
// derivative; nil when there is none.
const TNode* callWithoutDerivative(const TNode* n, const TText& x) {
    if (!HoldsName(n, x)) return nullptr;
    if (n->Kind == nkFunction && FunctionDerivativeText(n->Text.view(), n->Count).empty()) return n;
    for (int i = 0; i < n->Count; ++i)
        if (const TNode* call = callWithoutDerivative(n->Child[i], x)) return call;
    return nullptr;
}

// The refusal of a formula, "" when it can be derived; unknown is set then.
std::string refusal(const TNode* formula, const std::string& given, std::string& unknown) {
    if (isRelation(formula)) return "Pas de dérivée d'une égalité.";
    if (!ChooseUnknown(formula, given, unknown)) return "Précisez l'inconnue : --derive=NOM.";
    if (const TNode* call = callWithoutDerivative(formula, TText(unknown)))
        return "Fonction sans dérivée connue : " + AnsiToUtf8(call->Text.view()) + ".";
    return {};
}

// Names, numbers, sums, differences and products: defined wherever their
// names are.
bool isPolynomial(const TNode* n) {
    if (n->Kind == nkName || n->Kind == nkInteger || n->Kind == nkReal) return true;
    if (n->Kind != nkPlus && n->Kind != nkMinus && n->Kind != nkTimes) return false;
    return isPolynomial(n->Child[0]) && isPolynomial(n->Child[1]);
}

// The exact calculation (the error leaf) of the first part of the formula
// without the unknown that could be undefined (1/0, a power, a call) and is;
// nil when there is none. The rules drop such parts (d/dx(x+1/0) would be
// 1), and a formula undefined everywhere has no derivative.
PNode undefinedConstantPart(TCommand& command, PNode n, const TText& x) {
    if (HoldsName(n, x)) {
        for (int i = 0; i < n->Count; ++i)
            if (PNode error = undefinedConstantPart(command, n->Child[i], x)) return error;
        return nullptr;
    }
    if (isPolynomial(n)) return nullptr;
    PNode value = ExactCalculation(command, n);
    if (value->Kind == nkError) return value;
    FreeTree(value);
    return nullptr;
}

// Applies the rules to every pending derivative of the tree, in place.
void resolve(PNode n) {
    while (n->Kind == nkDerivative)
        ApplyDerivativeRule(n);
    for (int i = 0; i < n->Count; ++i)
        resolve(n->Child[i]);
}

PNode firstPending(PNode n) {
    if (n->Kind == nkDerivative) return n;
    for (int i = 0; i < n->Count; ++i)
        if (PNode pending = firstPending(n->Child[i])) return pending;
    return nullptr;
}

// The rules applied one at a time in reading order, each shown as a step; a
// rule that follows one of the same name takes its step's place.
void resolveWithSteps(PNode root, std::vector<TCalculationStep>& steps) {
    while (PNode pending = firstPending(root)) {
        const std::string_view name = ApplyDerivativeRule(pending);
        TCalculationStep step = MakeStep(name, root);
        if (steps.size() > 1 && steps.back().Name == name)
            steps.back() = std::move(step);
        else
            steps.push_back(std::move(step));
    }
}

// The exact calculation of the derivative, its steps after those of the rules.
PNode calculateWithSteps(TCommand& command, PNode derivative, TCalculationSteps& steps) {
    TStepLimits limits;
    limits.Steps = MaxKeptSteps - std::min(MaxKeptSteps - 2, steps.Steps.size());
    TStepRecorder recorder(command, derivative, limits);
    PNode result = ExactCalculation(command, derivative, &recorder);
    TCalculationSteps exact = recorder.Finish(result);
    for (std::size_t k = 1; k < exact.Steps.size(); ++k) // its first is the derivative
        steps.Steps.push_back(std::move(exact.Steps[k]));
    steps.Omitted = exact.Omitted;
    return result;
}

// The first step: d/dx(formula) as it was read.
void formulaStep(PNode formula, const TText& x, TCalculationSteps& steps) {
    PNode shown = NewDerivative(x, formula);
    steps.Steps.push_back(MakeStep(FormulaStepName, shown));
    FreeTree(shown);
}

PNode derivedAndCalculated(TCommand& command, PNode formula, const TText& x,
                           TCalculationSteps* steps) {
    if (steps != nullptr) formulaStep(formula, x, *steps);
    if (PNode error = undefinedConstantPart(command, formula, x)) {
        if (steps != nullptr)
            steps->Steps.push_back(MakeStep(ErrorStepName(command.LastErrorCause), error));
        return error;
    }
    PNode derivative = DerivativeOf(formula, x);
    if (steps != nullptr)
        resolveWithSteps(derivative, steps->Steps);
    else
        resolve(derivative);
    PNode result = steps != nullptr ? calculateWithSteps(command, derivative, *steps)
                                    : ExactCalculation(command, derivative);
    FreeTree(derivative);
    return result;
}

} // namespace

PNode DeriveTree(PNode formula, const TText& unknown) {
    PNode derivative = DerivativeOf(formula, unknown);
    resolve(derivative);
    return derivative;
}

TDerivation DeriveFormula(TCommand& command, PNode formula, const std::string& given,
                          TCalculationSteps* steps) {
    TDerivation outcome;
    if (formula == nullptr) return outcome;
    std::string ansi, unknown;
    char32_t refused;
    if (!FormulaToAnsi(given, ansi, refused)) ansi.clear();
    outcome.Message = refusal(formula, ansi, unknown);
    if (!outcome.Message.empty()) return outcome;
    const TText x(unknown);
    PNode result = derivedAndCalculated(command, formula, x, steps);
    ReplaceNode(formula, JoinNodes(NewDerivative(x, formula), nkEqual, result));
    outcome.Done = true;
    return outcome;
}

} // namespace vorn
