// SPDX-License-Identifier: GPL-3.0-or-later
// The exact calculation command over the corpus with and without the
// recording of its steps: what the steps cost.
#include <benchmark/benchmark.h>

#include "bench/corpus.h"

#include <string>
#include <vector>

#include "exact/exact_command.h"
#include "exact/step_recorder.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"
#include "tree/work_limit.h"

namespace {

using namespace vorn;

// One command on a copy of the formula, within the command's caps, as the
// command line runs it; false when it was abandoned.
bool runCommand(PNode formula, bool withSteps) {
    PNode root = CopyTree(formula);
    const std::string abandoned = GuardCommand([&](TCommand& command) {
        TCalculationSteps steps;
        if (withSteps)
            CalculateFormulaWithSteps(command, root, steps);
        else
            CalculateFormula(command, root);
        benchmark::DoNotOptimize(steps);
    });
    if (abandoned.empty()) FreeTree(root);
    return abandoned.empty();
}

// The whole corpus per iteration (the formulas that a command finishes).
void corpus(benchmark::State& state, bool withSteps) {
    CorpusTrees trees(state);
    std::vector<PNode> formulas;
    for (PNode f : trees.trees())
        if (runCommand(f, false)) formulas.push_back(f);
    for (auto _ : state)
        for (PNode f : formulas)
            runCommand(f, withSteps);
    state.counters["formulas"] = static_cast<double>(formulas.size());
    state.SetItemsProcessed(state.iterations() * formulas.size());
}

void BM_CommandCorpus(benchmark::State& state) {
    corpus(state, false);
}
BENCHMARK(BM_CommandCorpus)->Unit(benchmark::kMicrosecond);

void BM_CommandCorpusWithSteps(benchmark::State& state) {
    corpus(state, true);
}
BENCHMARK(BM_CommandCorpusWithSteps)->Unit(benchmark::kMicrosecond);

// One command on a copy of the formula; the steps it counted, abandoned or not.
std::uint64_t countedSteps(PNode formula, bool withSteps) {
    PNode root = CopyTree(formula);
    std::uint64_t counted = 0;
    const std::string abandoned = GuardCommand([&](TCommand& command) {
        try {
            TCalculationSteps steps;
            if (withSteps)
                CalculateFormulaWithSteps(command, root, steps);
            else
                CalculateFormula(command, root);
            counted = command.WorkDone;
        } catch (...) {
            counted = command.WorkDone;
            throw;
        }
    });
    if (abandoned.empty()) FreeTree(root);
    return counted;
}

// The families slowest with their steps (vorn_slowest --steps): the time of a
// counted step with the recording and without it, which the one budget of a
// command rests on (counter seconds_per_step).
const char* const LargeFormulas[] = {
    "(1/a+1/b+1/c+1/d)^6",
    "(1/a+1/b+1/c+1/d+1/e)^5",
    "(2/a+3/b+1/c)^7",
};

void large(benchmark::State& state, bool withSteps) {
    const std::string text = LargeFormulas[state.range(0)];
    std::uint64_t counted = 0;
    RunOnFormula(state, text,
                 [&](TCommand&, PNode formula) { counted = countedSteps(formula, withSteps); });
    state.SetLabel(text);
    state.counters["seconds_per_step"] = benchmark::Counter(
        static_cast<double>(counted),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LargeCommand(benchmark::State& state) {
    large(state, false);
}
BENCHMARK(BM_LargeCommand)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_LargeCommandWithSteps(benchmark::State& state) {
    large(state, true);
}
BENCHMARK(BM_LargeCommandWithSteps)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
