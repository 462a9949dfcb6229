// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a formula and runs the exact calculation command on it under a work
// budget and a node cap, as one command; every input must end, without a
// crash, leave no node behind, and keep its value in a result that has one.
#include "exact/exact_command.h"
#include "fuzz/formula_command.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorn;
    return fuzzing::RunFormulaCommand(
        data, size, [](TCommand& command, std::string_view text, PNode formula) {
            if (CalculateFormula(command, formula))
                fuzzing::CheckValueKept(text, formula->Child[0], formula->Child[1]);
            FreeTree(formula);
        });
}
