// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/exact_command.h"

#include "exact/exact_calculation.h"
#include "exact/factorize_integer.h"
#include "tree/node_store.h"

namespace vorn {

// Computes the result in a tree of its own, by factorisation for a lone integer and by the pass
// schedule otherwise, and only then rebuilds the root around it.
bool CalculateFormula(TCommand& command, PNode formula) {
    return CalculateFormula(command, formula, nullptr);
}

bool CalculateFormula(TCommand& command, PNode formula, TCalculationObserver* observer) {
    if (formula == nullptr || formula->Kind == nkEqual || formula->Kind == nkApprox ||
        IsStatementKind(formula->Kind))
        return false;
    PNode right;
    if (formula->Kind == nkInteger) {
        right = CopyTree(formula);
        FactorizeInteger(command, right);
        // A prime, 0, 1 or -1 is still an integer leaf here, so 7 gives 7 = 7 untold, while -7 has
        // become (-1)*7.
        if (observer != nullptr && right->Kind != nkInteger)
            observer->PassChanged(right, TSchedulePass::FactorizeInteger);
    } else {
        right = ExactCalculation(command, formula, observer);
    }
    SetEquation(formula, right);
    return true;
}

void SetEquation(PNode formula, PNode right) {
    // Copied before the children are freed; right must share no node with them either, or the
    // equation would hold freed nodes.
    PNode left = CopyTree(formula);
    for (int i = 0; i < formula->Count; ++i)
        if (formula->Child[i] != nullptr) FreeTree(formula->Child[i]);
    formula->Kind = nkEqual;
    formula->Count = 2;
    formula->Child[0] = left;
    formula->Child[1] = right;
}

} // namespace vorn
