// SPDX-License-Identifier: GPL-3.0-or-later
// The integer searches on their worst inputs near the integer limit, and one
// number-folding walk over the typical formulas of the corpus.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "arith/integer_arithmetic.h"
#include "bench/corpus.h"
#include "exact/fold_numbers.h"
#include "reader/reader.h"
#include "tree/command.h"
#include "tree/node_store.h"

namespace {

using namespace vorn;

void BM_SmallestPrimeFactorOfALargePrime(benchmark::State& state) {
    TCommand command;
    std::int32_t n = 999999937;
    for (auto _ : state) {
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(SmallestPrimeFactor(command, n));
    }
}
BENCHMARK(BM_SmallestPrimeFactorOfALargePrime);

void BM_SquarePartOfTheIntegerLimit(benchmark::State& state) {
    TCommand command;
    std::int32_t n = 1000000000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(SquarePart(command, n));
    }
}
BENCHMARK(BM_SquarePartOfTheIntegerLimit);

// Per iteration: a copy of the next corpus formula, with fold (one walk) or
// without it; the difference of the two is the cost of the walk.
void copyFoldFree(benchmark::State& state, bool fold) {
    TCommand command;
    CorpusTrees corpus(state);
    const std::vector<PNode>& trees = corpus.trees();
    if (trees.empty()) return;
    std::size_t i = 0;
    for (auto _ : state) {
        command.WorkDone = 0;
        PNode copy = CopyTree(trees[i]);
        if (fold) benchmark::DoNotOptimize(FoldNumbers(command, copy));
        FreeTree(copy);
        i = i + 1 == trees.size() ? 0 : i + 1;
    }
}

void BM_FoldNumbersWalkOverTheCorpus(benchmark::State& state) {
    copyFoldFree(state, true);
}
BENCHMARK(BM_FoldNumbersWalkOverTheCorpus);

void BM_CopyAndFreeOverTheCorpus(benchmark::State& state) {
    copyFoldFree(state, false);
}
BENCHMARK(BM_CopyAndFreeOverTheCorpus);

} // namespace
