// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the LaTeX and MathML writers per corpus formula (items per second),
// as the formulas are read and as their exact results with the value.
#include <benchmark/benchmark.h>

#include <vector>

#include "approx/evaluate_real.h"
#include "bench/corpus.h"
#include "display/latex_writer.h"
#include "display/mathml_writer.h"
#include "exact/exact_command.h"
#include "tree/node_store.h"

namespace vorn {
namespace {

// The corpus trees turned into formula = result ≈ value, as -xa prints them.
class CorpusResults {
  public:
    explicit CorpusResults(benchmark::State& state) : corpus_(state) {
        for (PNode tree : corpus_.trees()) {
            PNode result = CopyTree(tree);
            TCommand command;
            CalculateFormula(command, result);
            TReal value = 0;
            if (result->Kind == nkEqual && EvaluateReal(command, result->Child[1], value))
                result = JoinNodes(result, nkApprox, NewReal(value));
            results_.push_back(result);
        }
    }
    ~CorpusResults() {
        for (PNode tree : results_)
            FreeTree(tree);
    }
    CorpusResults(const CorpusResults&) = delete;
    CorpusResults& operator=(const CorpusResults&) = delete;
    const std::vector<PNode>& read() const { return corpus_.trees(); }
    const std::vector<PNode>& results() const { return results_; }

  private:
    CorpusTrees corpus_;
    std::vector<PNode> results_;
};

template <std::string (*Writer)(const TNode*)>
void writeAll(benchmark::State& state, const std::vector<PNode>& trees) {
    if (trees.empty()) return; // skipped by the corpus loader
    for (auto _ : state)
        for (PNode tree : trees)
            benchmark::DoNotOptimize(Writer(tree));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(trees.size()));
}

void BM_LatexCorpus(benchmark::State& state) {
    CorpusResults corpus(state);
    writeAll<FormulaLatex>(state, corpus.read());
}
BENCHMARK(BM_LatexCorpus);

void BM_MathmlCorpus(benchmark::State& state) {
    CorpusResults corpus(state);
    writeAll<FormulaMathml>(state, corpus.read());
}
BENCHMARK(BM_MathmlCorpus);

void BM_LatexCorpusResults(benchmark::State& state) {
    CorpusResults corpus(state);
    writeAll<FormulaLatex>(state, corpus.results());
}
BENCHMARK(BM_LatexCorpusResults);

void BM_MathmlCorpusResults(benchmark::State& state) {
    CorpusResults corpus(state);
    writeAll<FormulaMathml>(state, corpus.results());
}
BENCHMARK(BM_MathmlCorpusResults);

} // namespace
} // namespace vorn
