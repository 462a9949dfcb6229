// SPDX-License-Identifier: GPL-3.0-or-later
#include "approx/approx_command.h"

#include "approx/evaluate_real.h"
#include "tree/node_store.h"

namespace vorn {

// Joins a copy of the formula to its value under an nkApprox node; the copy keeps the left side
// when ReplaceNode overwrites formula.
bool ApproximateFormula(TCommand& command, PNode formula) {
    TReal value = 0;
    if (!formula || !EvaluateReal(command, formula, value)) return false;
    PNode approximation = JoinNodes(CopyTree(formula), nkApprox, NewReal(value));
    ReplaceNode(formula, approximation);
    return true;
}

} // namespace vorn
