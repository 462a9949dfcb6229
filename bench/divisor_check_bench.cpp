// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of the divisor check of the exact calculation over the corpus: the
// formulas' own divisors calculated alone. Set against BM_ExactCorpus, which
// includes it.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/corpus.h"
#include "exact/zero_divisors.h"
#include "tree/command.h"

namespace {

using namespace vorn;

void BM_DivisorCheckCorpus(benchmark::State& state) {
    TCommand command;
    CorpusTrees corpus(state);
    std::size_t divisors = 0, formulasWithDivisors = 0;
    for (PNode f : corpus.trees()) {
        std::vector<PNode> found;
        CollectDivisors(command, f, found);
        divisors += found.size();
        formulasWithDivisors += !found.empty();
    }
    for (auto _ : state) {
        for (PNode f : corpus.trees()) {
            command.WorkDone = 0;
            benchmark::DoNotOptimize(DividesByZero(command, f));
        }
    }
    state.counters["formulas"] = static_cast<double>(corpus.trees().size());
    state.counters["with_divisors"] = static_cast<double>(formulasWithDivisors);
    state.counters["divisors"] = static_cast<double>(divisors);
    state.SetItemsProcessed(state.iterations() * corpus.trees().size());
}
BENCHMARK(BM_DivisorCheckCorpus);

} // namespace
