#include "rewrite/evaluate_functions.h"

#include <string_view>

#include "rewrite/exact_functions.h"
#include "rewrite/exact_trig.h"
#include "rewrite/pass_walk.h"
#include "tree/error_leaf.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

struct ExactFunction {
    std::string_view name;
    bool oneArgument; // only a call of one argument has an exact value
    int (*evaluate)(PNode call);
};

// The functions with exact values, searched in this order; names compared
// with their case.
constexpr ExactFunction exactFunctions[] = {
    {RootName, true, ExactRoot},
    {AbsName, true, ExactAbs},
    {"PGCD", false, [](PNode n) { return ExactGcdLcm(n, false); }},
    {"PPCM", false, [](PNode n) { return ExactGcdLcm(n, true); }},
    {"max", false, [](PNode n) { return ExactMaxMin(n, true); }},
    {"min", false, [](PNode n) { return ExactMaxMin(n, false); }},
    {"rad", true, ExactRad},
    {"sin", true, [](PNode n) { return ExactTrig(n, TTrigFunction::Sine); }},
    {"cos", true, [](PNode n) { return ExactTrig(n, TTrigFunction::Cosine); }},
    {"tan", true, [](PNode n) { return ExactTrig(n, TTrigFunction::Tangent); }},
};

// The routine for a call, chosen by its name and number of arguments.
int evaluateCall(PNode n) {
    const std::string_view name = n->Text.view();
    for (const ExactFunction& f : exactFunctions)
        if (f.name == name) return !f.oneArgument || n->Count == 1 ? f.evaluate(n) : 0;
    return 0;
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
