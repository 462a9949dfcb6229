// SPDX-License-Identifier: GPL-3.0-or-later
// The exact calculation command over the corpus with and without the
// recording of its steps: what the steps cost.
#include <benchmark/benchmark.h>

#include "bench/corpus.h"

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

} // namespace
