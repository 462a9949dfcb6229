#include "rewrite/evaluate_functions.h"

#include "rewrite/exact_functions.h"
#include "rewrite/exact_trig.h"
#include "tree/error_leaf.h"
#include "tree/node_store.h"
#include "tree/work_limit.h"

namespace vorn {

namespace {

// The routine for a call, chosen by its name and number of arguments.
int evaluateCall(PNode n) {
    const std::string_view name = n->Text.view();
    const bool one = n->Count == 1;
    if (name == "rac") return one ? ExactRoot(n) : 0;
    if (name == "abs") return one ? ExactAbs(n) : 0;
    if (name == "PGCD") return ExactGcdLcm(n, false);
    if (name == "PPCM") return ExactGcdLcm(n, true);
    if (name == "max") return ExactMaxMin(n, true);
    if (name == "min") return ExactMaxMin(n, false);
    if (name == "rad") return one ? ExactRad(n) : 0;
    if (name == "sin") return one ? ExactTrig(n, TTrigFunction::Sine) : 0;
    if (name == "cos") return one ? ExactTrig(n, TTrigFunction::Cosine) : 0;
    if (name == "tan") return one ? ExactTrig(n, TTrigFunction::Tangent) : 0;
    return 0;
}

} // namespace

PNode NewErrorNode() {
    PNode n = NewNode();
    MakeErrorLeaf(n);
    return n;
}

int EvaluateFunctions(PNode t) {
    CountWork();
    int count = 0;
    const int children = t->Count;
    for (int i = 0; i < children; ++i)
        count += EvaluateFunctions(t->Child[i]);
    if (t->Kind == nkFunction && t->Count >= 1) count += evaluateCall(t);
    return count;
}

} // namespace vorn
