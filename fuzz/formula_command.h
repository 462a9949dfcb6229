// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the formula fuzz targets share: an input is read as a formula and a
// command runs on it under a small work budget and node cap, as one user
// command; it must end without a crash, be abandoned by nothing but those two
// limits, and leave no node behind. A result whose value differs from the
// formula's stops the run with the formula shown.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "reader/reader.h"
#include "tests/support/value_oracle.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"

namespace vorn::fuzzing {

inline constexpr std::uint64_t WorkBudget = 2'000'000;
inline constexpr std::size_t NodeCap = 200'000;

// Stops the run when `result` has lost the value of `formula` (the text read).
inline void CheckValueKept(std::string_view text, PNode formula, PNode result) {
    const std::string lost = testing::LostValue(formula, result);
    if (lost.empty()) return;
    std::fprintf(stderr, "value lost: %.*s: %s\n", static_cast<int>(text.size()), text.data(),
                 lost.c_str());
    std::abort();
}

// Reads the input and hands the formula to `run`, which owns it then, with
// the command it runs in.
template <typename Run> int RunFormulaCommand(const std::uint8_t* data, std::size_t size, Run run) {
    if (size > MaxLineBytes) size = MaxLineBytes;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t live = LiveNodeCount();
    std::string message = GuardCommand(
        [&](TCommand& command) {
            PNode formula = ReadFormula(text);
            if (formula != nullptr) run(command, text, formula);
        },
        NodeCap, WorkBudget);
    if (!message.empty() && message != "Plus de mémoire." && message != "Calcul trop long.")
        std::abort();
    if (LiveNodeCount() != live) std::abort();
    return 0;
}

} // namespace vorn::fuzzing
