// SPDX-License-Identifier: GPL-3.0-or-later
// Differential target: every formula that the stepwise schedule calculates
// within a small budget must give, byte for byte, the same result in the
// default schedule with its sort taken on every chain, however small, and its
// expansion shortcut wherever the program takes it (more than 15 products; a
// polynomial inside a formula expanded below that, (-1)*x in a product of
// calls, can leave the term order another tie than the passes do).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "exact/exact_calculation.h"
#include "tests/support/schedule_results.h"
#include "tree/command.h"

namespace {

constexpr std::uint64_t WorkBudget = 1'000'000;
constexpr std::size_t NodeCap = 100'000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 255) size = 255;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    vorn::ServedCommand().Schedule = {.LongChain = 2};
    // rand() starts from the same state in both.
    const std::string stepwise = vorn::testing::ExactResult(text, true, WorkBudget, NodeCap);
    if (!stepwise.empty()) {
        const std::string fast = vorn::testing::ExactResult(text, false, WorkBudget, NodeCap);
        if (fast != stepwise) {
            std::fprintf(stderr, "%.*s\nstepwise %s\ndefault  %s\n", static_cast<int>(size),
                         text.data(), stepwise.c_str(), fast.c_str());
            std::abort();
        }
    }
    return 0;
}
