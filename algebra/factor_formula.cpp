// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebra/factor_formula.h"

#include <algorithm>
#include <cstdlib>

#include "algebra/factored_form.h"
#include "algebra/rational_function.h"
#include "exact/exact_command.h"
#include "exact/step_recorder.h"
#include "exact/zero_divisors.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

constexpr std::uint64_t MaxShownDegree = 64;

// The steps, when asked for: the formula first, a step that reads as the one
// before left out, the result last.
class FactorSteps {
  public:
    FactorSteps(TCommand& command, const TNode* formula, TCalculationSteps* steps)
        : command_(command), steps_(steps) {
        if (steps_ != nullptr) *steps_ = {{MakeStep(FormulaStepName, formula)}, 0};
    }

    void add(std::string_view name, const TNode* tree) {
        if (steps_ == nullptr || tree == nullptr) return;
        TCalculationStep step = MakeStep(name, tree);
        if (step.Text != steps_->Steps.back().Text) steps_->Steps.push_back(std::move(step));
    }
    void add(std::string_view name, const TRationalFunction& f) {
        if (steps_ == nullptr) return;
        PNode tree = RationalTree(command_, f);
        add(name, tree);
        if (tree != nullptr) FreeTree(tree);
    }

    bool wanted() const { return steps_ != nullptr; }

  private:
    TCommand& command_;
    TCalculationSteps* steps_;
};

// A bound on the degrees of the formula multiplied out over one denominator,
// numerator and denominator together; beyond MaxShownDegree (saturating
// there) no step shows it: it could not be written within IntegerLimit anyway
// ((x+1)^34 has a coefficient above it).
std::uint64_t multipliedOutDegree(const TNode* n) {
    switch (n->Kind) {
    case nkInteger:
    case nkReal:
        return 0;
    case nkPlus:
    case nkMinus:
    case nkTimes:
    case nkDivide:
        return std::min(MaxShownDegree + 1,
                        multipliedOutDegree(n->Child[0]) + multipliedOutDegree(n->Child[1]));
    case nkPower:
        if (isInteger(n->Child[1])) {
            const std::uint64_t e = static_cast<std::uint64_t>(std::abs(n->Child[1]->Value));
            const std::uint64_t d = multipliedOutDegree(n->Child[0]);
            return d == 0 ? 0 : std::min(MaxShownDegree + 1, e > MaxShownDegree ? e : d * e);
        }
        return MaxShownDegree + 1;
    default:
        return 1;
    }
}

// The steps before the factored form: over one denominator, then the common
// factors cancelled, each multiplied out.
void addQuotientSteps(TCommand& command, PNode formula, FactorSteps& steps) {
    if (!steps.wanted() || multipliedOutDegree(formula) > MaxShownDegree) return;
    TRationalFunction r;
    if (ToRationalFunction(command, formula, r) != TConversion::Done) return;
    steps.add(CommonDenominatorStepName, r);
    ReduceRationalFunction(r);
    steps.add(CommonFactorsStepName, r);
}

// The factored form, or nil for the exact calculation's result instead:
// tooLarge tells whether it was for a number beyond the limits.
PNode factoredForm(TCommand& command, PNode formula, FactorSteps& steps, bool& tooLarge) {
    try {
        TFactoredFunction f;
        if (ToFactoredFunction(command, formula, f) != TConversion::Done ||
            DividesByZero(command, formula))
            return nullptr;
        addQuotientSteps(command, formula, steps);
        PNode result = FactoredTree(command, f);
        tooLarge = result == nullptr;
        return result;
    } catch (const PolynomialLimitError&) {
        tooLarge = true;
        return nullptr;
    }
}

} // namespace

TFactorOutcome FactorFormula(TCommand& command, PNode formula, TCalculationSteps* steps) {
    if (formula == nullptr || formula->Kind == nkEqual || formula->Kind == nkApprox)
        return TFactorOutcome::Unchanged;
    FactorSteps list(command, formula, steps);
    bool tooLarge = false;
    PNode right = nullptr;
    if (formula->Kind == nkInteger) {
        right = CopyTree(formula);
        PrimeFactorProduct(command, right);
    } else {
        right = factoredForm(command, formula, list, tooLarge);
    }
    if (right == nullptr) {
        // A zero divisor, an error or a number too large: the exact calculation's line.
        if (steps != nullptr)
            CalculateFormulaWithSteps(command, formula, *steps);
        else
            CalculateFormula(command, formula);
        return tooLarge ? TFactorOutcome::TooLarge : TFactorOutcome::Done;
    }
    list.add(FactorisationStepName, right);
    SetEquation(formula, right);
    return TFactorOutcome::Done;
}

} // namespace vorn
