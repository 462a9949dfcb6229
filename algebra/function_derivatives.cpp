#include "algebra/function_derivatives.h"

#include <cassert>

#include "reader/reader.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

struct TFunctionDerivative {
    std::string_view name;
    std::string_view derivative; // f'(u)
};

// The name u stands for the argument.
constexpr TFunctionDerivative derivatives[] = {
    {RootName, "1/(2*rac(u))"},
    {"sin", "cos(u)"},
    {"cos", "(-1)*sin(u)"},
    {"tan", "1/cos(u)^2"},
    {"acos", "(-1)/rac(1-u^2)"},
    {"asin", "1/rac(1-u^2)"},
    {"atan", "1/(1+u^2)"},
    {"cosh", "sinh(u)"},
    {"sinh", "cosh(u)"},
    {"tanh", "1/cosh(u)^2"},
    {"ln", "1/u"},
    {"log", "1/(u*ln(10))"},
    {AbsName, "sign(u)"},
    {"sign", "0"},
    {"rad", "rad(1)"}, // rad(u) = u·pi/180
};

// Every name u of the tree replaced by a copy of the argument, in place.
void putArgument(PNode n, PNode argument) {
    if (n->Kind == nkName && n->Text == "u") {
        ReplaceNode(n, CopyTree(argument));
        return;
    }
    for (int i = 0; i < n->Count; ++i)
        putArgument(n->Child[i], argument);
}

} // namespace

std::string_view FunctionDerivativeText(std::string_view name, int arguments) {
    if (arguments != 1) return {};
    for (const TFunctionDerivative& f : derivatives)
        if (f.name == name) return f.derivative;
    return {};
}

PNode FunctionDerivative(PNode call) {
    const std::string_view text = FunctionDerivativeText(call->Text.view(), call->Count);
    assert(!text.empty());
    PNode derivative = ReadFormula(text);
    assert(derivative != nullptr);
    putArgument(derivative, call->Child[0]);
    return derivative;
}

} // namespace vorn
