// SPDX-License-Identifier: GPL-3.0-or-later
// The derivative command on typical formulas, and on each corpus formula in
// x: the counters give the median and the largest time of one formula (each
// the best of a few timed rounds), the refusals and the exact calculation
// included.
#include <benchmark/benchmark.h>

#include "bench/corpus.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "algebra/derivative_rules.h"
#include "algebra/derive_formula.h"
#include "tree/command.h"
#include "tree/node_store.h"

namespace {

using namespace vorn;

const char* const Typical[] = {
    "x^3-5*x^2+2*x-7", "x*sin(x)",    "(x^2+1)/(x-1)", "rac(x^2+1)",
    "e^(2*x)*cos(x)",  "ln(x^2+1)/x", "(2*x+1)^5",     "tan(x)^2",
};

// Derives a copy of the formula in x; false when it has no derivative or the
// work budget ran out.
bool derive(TCommand& command, PNode formula) {
    PNode copy = CopyTree(formula);
    bool done = false;
    try {
        command.WorkDone = 0;
        done = DeriveFormula(command, copy, "x").Done;
    } catch (const WorkLimitError&) {
    }
    FreeTree(copy);
    return done;
}

void BM_DeriveTypical(benchmark::State& state) {
    PNode formula = ReadFormula(Typical[state.range(0)]);
    TCommand command;
    for (auto _ : state)
        benchmark::DoNotOptimize(derive(command, formula));
    FreeTree(formula);
    state.SetLabel(Typical[state.range(0)]);
}
BENCHMARK(BM_DeriveTypical)->DenseRange(0, std::size(Typical) - 1);

// The best time of one derivative, in nanoseconds, over a few rounds.
double bestTime(TCommand& command, PNode formula) {
    using Clock = std::chrono::steady_clock;
    double best = 1e30;
    for (int round = 0; round < 5; ++round) {
        constexpr int Reps = 20;
        auto start = Clock::now();
        for (int rep = 0; rep < Reps; ++rep)
            derive(command, formula);
        std::chrono::duration<double, std::nano> took = Clock::now() - start;
        best = std::min(best, took.count() / Reps);
    }
    return best;
}

double median(std::vector<double> times) {
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

void BM_DeriveCorpus(benchmark::State& state) {
    CorpusTrees corpus(state);
    TCommand command{.WorkLimit = 5'000'000};
    CommandScope scope(command);
    std::vector<PNode> formulas;
    for (PNode f : corpus.trees())
        if (derive(command, f)) formulas.push_back(f);
    for (auto _ : state)
        for (PNode f : formulas)
            derive(command, f);
    std::vector<double> best, withX; // withX: the formulas that hold x
    for (PNode f : formulas) {
        best.push_back(bestTime(command, f));
        if (HoldsName(f, "x")) withX.push_back(best.back());
    }
    if (best.empty()) return;
    state.counters["median_ns"] = median(best);
    state.counters["max_ns"] = *std::max_element(best.begin(), best.end());
    if (!withX.empty()) state.counters["median_with_x_ns"] = median(withX);
    state.counters["formulas"] = static_cast<double>(formulas.size());
    state.SetItemsProcessed(state.iterations() * formulas.size());
}
BENCHMARK(BM_DeriveCorpus)->Unit(benchmark::kMicrosecond);

} // namespace
