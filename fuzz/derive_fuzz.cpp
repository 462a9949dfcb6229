// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a formula and runs the derivative command on it in x under a work
// budget and a node cap, as one command; every input must end, without a
// crash, leave no node behind, and the exact calculation must keep the value
// of the derivative that the rules gave.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "algebra/derive_formula.h"
#include "reader/reader.h"
#include "tests/support/value_oracle.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"

namespace {

constexpr std::uint64_t WorkBudget = 2'000'000;
constexpr std::size_t NodeCap = 200'000;

[[noreturn]] void valueLost(std::string_view formula, const std::string& lost) {
    std::fprintf(stderr, "value lost: %.*s: %s\n", static_cast<int>(formula.size()), formula.data(),
                 lost.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorn;
    if (size > MaxLineBytes) size = MaxLineBytes;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t live = LiveNodeCount();
    std::string message = GuardCommand(
        [&] {
            PNode formula = ReadFormula(text);
            if (formula == nullptr) return;
            PNode equation = CopyTree(formula);
            if (DeriveFormula(equation, "x").Done) {
                PNode rules = DeriveTree(formula, "x");
                const std::string lost = testing::LostValue(rules, equation->Child[1]);
                if (!lost.empty()) valueLost(text, lost);
                FreeTree(rules);
            }
            FreeTree(equation);
            FreeTree(formula);
        },
        NodeCap, WorkBudget);
    // Only the two limits may abandon a command, and every node it made is freed.
    if (!message.empty() && message != "Plus de mémoire." && message != "Calcul trop long.")
        std::abort();
    if (LiveNodeCount() != live) std::abort();
    return 0;
}
