// How the exact calculation grows with the size of an expansion: for
// (a+b)^n and (a+b+c)^n, the work steps, the most nodes live at once, the
// nodes of the result and the time, until the command's limits stop it.
#include <chrono>
#include <cstdio>
#include <string>

#include "exact/exact_command.h"
#include "reader/reader.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"
#include "tree/work_limit.h"

namespace {

// Returns false once the limits stop the calculation.
bool measure(const std::string& formula) {
    using namespace vorn;
    std::size_t before = LiveNodeCount();
    std::size_t result = 0;
    std::uint64_t work = 0;
    ResetPeakLiveNodeCount();
    auto start = std::chrono::steady_clock::now();
    std::string message = GuardCommand([&] {
        PNode root = ReadFormula(formula);
        CalculateFormula(root);
        work = WorkDone;
        result = LiveNodeCount() - before;
        FreeTree(root);
    });
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("| %s | %llu | %zu | %zu | %.2f | %s |\n", formula.c_str(),
                static_cast<unsigned long long>(message.empty() ? work : WorkDone),
                PeakLiveNodeCount() - before, result, ms, message.empty() ? "" : message.c_str());
    return message.empty();
}

} // namespace

int main() {
    std::puts("| formula | work steps | peak nodes | result nodes | ms | stopped |");
    std::puts("|---|---|---|---|---|---|");
    vorn::RunOnLargeStack([] {
        for (const char* base : {"(a+b)^", "(a+b+c)^"})
            for (int n = 1; measure(base + std::to_string(n)); ++n) {
            }
    });
}
