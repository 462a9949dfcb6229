// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of reading: a typical 40-character formula, and the whole corpus.
#include <benchmark/benchmark.h>

#include "bench/corpus.h"
#include "reader/reader.h"
#include "tree/node_store.h"

namespace vorn {
namespace {

void BM_ReadTypicalFormula(benchmark::State& state) {
    const std::string formula = "(x^2-1)/(x+1)+rac(12)*sin(pi/6)-3/4*max(a;b)";
    for (auto _ : state) {
        PNode root = ReadFormula(formula);
        benchmark::DoNotOptimize(root);
        // Freeing inside the loop keeps trees from piling up over the iterations, so the measured
        // time is that of a read plus a release.
        FreeTree(root);
    }
    state.SetLabel(std::to_string(formula.size()) + " characters");
}
BENCHMARK(BM_ReadTypicalFormula);

// One formula of the corpus per iteration, in turn.
void BM_ReadCorpusFormula(benchmark::State& state) {
    auto corpus = LoadCorpus(state);
    // The loop below indexes the corpus before it checks the bound, so an empty one must leave
    // here.
    if (corpus.empty()) return;
    std::size_t i = 0;
    for (auto _ : state) {
        PNode root = ReadFormula(corpus[i]);
        if (root != nullptr) FreeTree(root);
        // The index carries over between iterations and wraps: three lines give 0, 1, 2, 0.
        if (++i == corpus.size()) i = 0;
    }
}
BENCHMARK(BM_ReadCorpusFormula);

void BM_ReadWholeCorpus(benchmark::State& state) {
    auto corpus = LoadCorpus(state);
    for (auto _ : state)
        for (const auto& line : corpus)
            if (PNode root = ReadFormula(line)) FreeTree(root);
    // An item is a corpus line, counted even when it yields no tree: 10 passes over 200 lines make
    // 2000.
    state.SetItemsProcessed(state.iterations() * corpus.size());
}
BENCHMARK(BM_ReadWholeCorpus)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vorn
