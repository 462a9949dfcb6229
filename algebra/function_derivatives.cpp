// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebra/function_derivatives.h"

#include <cassert>

#include "reader/reader.h"
#include "tree/function_table.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

// Every name u of the tree replaced by a copy of the argument, in place.
void putArgument(PNode n, PNode argument) {
    if (n->Kind == nkName && n->Text == "u") {
        ReplaceNode(n, CopyTree(argument));
        // The walk stops at the copy. For sin(u+1), cos(u) becomes cos(u+1), and going on into
        // that copy would find the argument's own u and replace it again without end.
        return;
    }
    for (int i = 0; i < n->Count; ++i)
        putArgument(n->Child[i], argument);
}

} // namespace

std::string_view FunctionDerivativeText(std::string_view name, int arguments) {
    const TFunction* f = FindFunction(name);
    // An unknown name, an empty table entry and a wrong number of arguments all give the same
    // empty view.
    if (f == nullptr || f->derivative.empty() || !HasArity(*f, arguments)) return {};
    return f->derivative;
}

PNode FunctionDerivative(PNode call) {
    const std::string_view text = FunctionDerivativeText(call->Text.view(), call->Count);
    assert(!text.empty() && call->Count == 1);
    PNode derivative = ReadFormula(text);
    assert(derivative != nullptr);
    // The derivative may itself be the single name u; the replacement is made in the node, so the
    // root pointer still holds.
    putArgument(derivative, call->Child[0]);
    return derivative;
}

} // namespace vorn
