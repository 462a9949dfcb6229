// SPDX-License-Identifier: GPL-3.0-or-later
// The resident memory of a program that runs a command reaching the node cap,
// as the window does on a paste of (a+b)^100: before the command, at its
// peak, and after it, when the node store has given its records back.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

#include "exact/exact_command.h"
#include "reader/reader.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"

namespace {

using namespace vorn;

// Resident memory in MB, from /proc/self/statm.
double residentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

// The most resident memory the process had, in MB.
double peakResidentMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1e3;
}

void BM_NodeCapCommandMemory(benchmark::State& state) {
    TCommand command;
    PNode formula = ReadFormula("(a+b)^100");
    const double before = residentMegabytes();
    for (auto _ : state) {
        PNode root = CopyTree(formula);
        std::string abandoned =
            GuardCommand([&](TCommand& command) { CalculateFormula(command, root); });
        if (abandoned.empty()) FreeTree(root);
        benchmark::DoNotOptimize(abandoned);
    }
    state.counters["rss_before_MB"] = before;
    state.counters["rss_peak_MB"] = peakResidentMegabytes();
    state.counters["rss_after_MB"] = residentMegabytes();
    state.counters["records_held"] = static_cast<double>(NodeRecordsHeld());
    FreeTree(formula);
}
BENCHMARK(BM_NodeCapCommandMemory)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
