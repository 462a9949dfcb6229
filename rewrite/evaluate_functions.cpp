// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/evaluate_functions.h"

#include <cstddef>

#include "rewrite/exact_functions.h"
#include "rewrite/exact_trig.h"
#include "rewrite/pass_walk.h"
#include "tree/error_leaf.h"
#include "tree/function_table.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

using TExactRoutine = int (*)(PNode call);
constexpr std::nullptr_t NoExact = nullptr;

int ExactGcd(PNode n) {
    return ExactGcdLcm(n, false);
}
int ExactLcm(PNode n) {
    return ExactGcdLcm(n, true);
}
int ExactMax(PNode n) {
    return ExactMaxMin(n, true);
}
int ExactMin(PNode n) {
    return ExactMaxMin(n, false);
}
int ExactSin(PNode n) {
    return ExactTrig(n, TTrigFunction::Sine);
}
int ExactCos(PNode n) {
    return ExactTrig(n, TTrigFunction::Cosine);
}
int ExactTan(PNode n) {
    return ExactTrig(n, TTrigFunction::Tangent);
}

// The exact column of the function table, row for row.
constexpr TExactRoutine exactRoutines[] = {
#define FUNCTION(name, arity, exact, real, latex, mathml, derivative) exact,
#include "tree/function_table.def"
#undef FUNCTION
};
static_assert(std::size(exactRoutines) == std::size(FunctionTable));

// The routine for a call, chosen by its name and number of arguments.
int evaluateCall(PNode n) {
    const TFunction* f = FindFunction(n->Text.view());
    if (!f || !HasArity(*f, n->Count)) return 0;
    TExactRoutine evaluate = exactRoutines[FunctionIndex(f)];
    return evaluate ? evaluate(n) : 0;
}

// A call with arguments is replaced by its value where it has an exact one.
int evaluateAt(PNode n) {
    return n->Kind == nkFunction && n->Count >= 1 ? evaluateCall(n) : 0;
}

} // namespace

PNode NewErrorNode(TErrorCause cause) {
    PNode n = NewNode();
    MakeErrorLeaf(n, cause);
    return n;
}

int EvaluateFunctions(PNode t) {
    return walkPass(t, [](PNode n) { return evaluateAt(n); });
}

} // namespace vorn
