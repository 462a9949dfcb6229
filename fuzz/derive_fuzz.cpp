// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a formula and runs the derivative command on it in x under a work
// budget and a node cap, as one command; every input must end, without a
// crash, leave no node behind, and the exact calculation must keep the value
// of the derivative that the rules gave.
#include "algebra/derive_formula.h"
#include "fuzz/formula_command.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorn;
    return fuzzing::RunFormulaCommand(
        data, size, [](TCommand& command, std::string_view text, PNode formula) {
            PNode equation = CopyTree(formula);
            if (DeriveFormula(command, equation, "x").Done) {
                PNode rules = DeriveTree(formula, "x");
                fuzzing::CheckValueKept(text, rules, equation->Child[1]);
                FreeTree(rules);
            }
            FreeTree(equation);
            FreeTree(formula);
        });
}
