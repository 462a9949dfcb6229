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

using TExactRoutine = int (*)(TCommand& command, PNode call);
constexpr std::nullptr_t NoExact = nullptr;

int ExactGcd(TCommand&, PNode n) {
    return ExactGcdLcm(n, false);
}
int ExactLcm(TCommand&, PNode n) {
    return ExactGcdLcm(n, true);
}
int ExactMax(TCommand& command, PNode n) {
    return ExactMaxMin(command, n, true);
}
int ExactMin(TCommand& command, PNode n) {
    return ExactMaxMin(command, n, false);
}
int ExactSin(TCommand& command, PNode n) {
    return ExactTrig(command, n, TTrigFunction::Sine);
}
int ExactCos(TCommand& command, PNode n) {
    return ExactTrig(command, n, TTrigFunction::Cosine);
}
int ExactTan(TCommand& command, PNode n) {
    return ExactTrig(command, n, TTrigFunction::Tangent);
}

// The exact column of the function table, row for row.
constexpr TExactRoutine exactRoutines[] = {
#define FUNCTION(name, arity, exact, real, latex, mathml, derivative) exact,
#include "tree/function_table.def"
#undef FUNCTION
};
static_assert(std::size(exactRoutines) == std::size(FunctionTable));

// The routine for a call, chosen by its name and number of arguments.
int evaluateCall(TCommand& command, PNode n) {
    const TFunction* f = FindFunction(n->Text.view());
    if (!f || !HasArity(*f, n->Count)) return 0;
    TExactRoutine evaluate = exactRoutines[FunctionIndex(f)];
    return evaluate ? evaluate(command, n) : 0;
}

// A call with arguments is replaced by its value where it has an exact one.
int evaluateAt(TCommand& command, PNode n) {
    return n->Kind == nkFunction && n->Count >= 1 ? evaluateCall(command, n) : 0;
}

} // namespace

PNode NewErrorNode(TCommand& command, TErrorCause cause) {
    PNode n = NewNode();
    MakeErrorLeaf(command, n, cause);
    return n;
}

int EvaluateFunctions(TCommand& command, PNode t) {
    return walkPass(command, t, [&command](PNode n) { return evaluateAt(command, n); });
}

} // namespace vorn
