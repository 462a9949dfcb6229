// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the approximate calculation: EvaluateReal on a typical formula with
// functions, over the shared corpus of typical formulas, and the rounding to
// the real type that every operation ends with.
#include <benchmark/benchmark.h>

#include "bench/corpus.h"

#include <string>
#include <vector>

#include "approx/evaluate_real.h"
#include "approx/real_arithmetic.h"
#include "reader/reader.h"
#include "tree/node_store.h"

namespace vorn {
namespace {

void evaluateOne(benchmark::State& state, const char* formula) {
    PNode tree = ReadFormula(formula);
    if (!tree) {
        state.SkipWithError("formula not read");
        return;
    }
    TCommand command;
    for (auto _ : state) {
        TReal value = 0;
        benchmark::DoNotOptimize(EvaluateReal(command, tree, value));
        benchmark::DoNotOptimize(value);
    }
    FreeTree(tree);
}

void BM_EvaluateRealTypical(benchmark::State& state) {
    evaluateOne(state, "sin(pi/6)*rac(2)+ln(10)/3-atan2(1,2)^2");
}
BENCHMARK(BM_EvaluateRealTypical);

void BM_EvaluateRealPolynomial(benchmark::State& state) {
    evaluateOne(state, "3*2.5^3-4*2.5^2+1/2.5-7");
}
BENCHMARK(BM_EvaluateRealPolynomial);

// The corpus's formulas evaluated one after another; the time is per formula.
void BM_EvaluateRealCorpus(benchmark::State& state) {
    CorpusTrees corpus(state);
    const std::vector<PNode>& trees = corpus.trees();
    if (trees.empty()) return;
    TCommand command;
    for (auto _ : state) {
        for (PNode tree : trees) {
            TReal value = 0;
            benchmark::DoNotOptimize(EvaluateReal(command, tree, value));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(trees.size()));
}
BENCHMARK(BM_EvaluateRealCorpus);

void BM_RealMul(benchmark::State& state) {
    TReal a = 1.0000001, b = 0.9999999;
    TCommand command;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a = RealMul(command, a, b));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RealMul);

} // namespace
} // namespace vorn
