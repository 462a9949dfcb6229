// Differential target: every formula that the stepwise schedule calculates
// within a small budget must give, byte for byte, the same result in the
// default schedule with its shortcuts taken on every expansion, however small.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "approx/real_functions.h"
#include "exact/exact_calculation.h"
#include "reader/reader.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"
#include "tree/tree_format.h"

namespace {

constexpr std::uint64_t WorkBudget = 1'000'000;
constexpr std::size_t NodeCap = 100'000;

// The result in the tree format, or "" when the limits stop it.
std::string resultOf(std::string_view text, bool stepwise) {
    using namespace vorn;
    SetStepwiseSchedule(stepwise);
    std::string line;
    std::string message = GuardCommand(
        [&] {
            PNode formula = ReadFormula(text);
            if (formula == nullptr) return;
            PNode result = ExactCalculation(formula);
            line = TreeLine(result);
            FreeTree(result);
            FreeTree(formula);
        },
        NodeCap, WorkBudget);
    SetStepwiseSchedule(false);
    return message.empty() ? line : std::string();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 255) size = 255;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    vorn::SetExpansionThreshold(0);
    vorn::restartRandom(); // rand() the same in both
    const std::string stepwise = resultOf(text, true);
    if (!stepwise.empty()) {
        vorn::restartRandom();
        const std::string fast = resultOf(text, false);
        if (fast != stepwise) {
            std::fprintf(stderr, "%.*s\nstepwise %s\ndefault  %s\n", static_cast<int>(size),
                         text.data(), stepwise.c_str(), fast.c_str());
            std::abort();
        }
    }
    return 0;
}
