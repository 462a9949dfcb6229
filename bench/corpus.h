// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The corpus of typical formulas that the benchmarks run over, one per line
// (bench/corpus.txt). A benchmark that finds no corpus is skipped with a message.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "reader/reader.h"
#include "tree/command.h"
#include "tree/node_store.h"

namespace vorn {

// The corpus lines; none, with the benchmark skipped, when the file is missing
// or empty.
inline std::vector<std::string> LoadCorpus(benchmark::State& state) {
    std::vector<std::string> lines;
    std::ifstream in(VORN_BENCH_CORPUS);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    if (lines.empty()) state.SkipWithError("no corpus at " VORN_BENCH_CORPUS);
    return lines;
}

// The trees of the corpus formulas that read, freed with the object; none,
// with the benchmark skipped, when the corpus is missing.
class CorpusTrees {
  public:
    explicit CorpusTrees(benchmark::State& state) {
        for (const std::string& line : LoadCorpus(state))
            if (PNode tree = ReadFormula(line)) trees_.push_back(tree);
    }
    ~CorpusTrees() {
        for (PNode tree : trees_)
            FreeTree(tree);
    }
    CorpusTrees(const CorpusTrees&) = delete;
    CorpusTrees& operator=(const CorpusTrees&) = delete;
    const std::vector<PNode>& trees() const { return trees_; }

  private:
    std::vector<PNode> trees_;
};

// Reads the formula once and runs iteration(command, formula) in every
// iteration of the benchmark, each with a fresh work budget; skipped when it
// does not read.
template <typename Iteration>
void RunOnFormula(benchmark::State& state, const std::string& text, Iteration iteration) {
    PNode formula = ReadFormula(text);
    if (formula == nullptr) return state.SkipWithError("unreadable formula");
    TCommand command;
    for (auto _ : state) {
        command.WorkDone = 0;
        iteration(command, formula);
    }
    FreeTree(formula);
}

// The counters median_ns and max_ns: the time of one formula, each the best
// of a few timed rounds of run(k) for formula k.
template <typename Run>
void CountFormulaTimes(benchmark::State& state, std::size_t formulas, Run run) {
    std::vector<double> best(formulas, 1e30);
    using Clock = std::chrono::steady_clock;
    for (int round = 0; round < 5; ++round)
        for (std::size_t k = 0; k < formulas; ++k) {
            constexpr int Reps = 20;
            auto start = Clock::now();
            for (int rep = 0; rep < Reps; ++rep)
                run(k);
            std::chrono::duration<double, std::nano> took = Clock::now() - start;
            best[k] = std::min(best[k], took.count() / Reps);
        }
    if (best.empty()) return;
    std::vector<double> sorted = best;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    state.counters["median_ns"] = sorted[sorted.size() / 2];
    state.counters["max_ns"] = *std::max_element(best.begin(), best.end());
}

} // namespace vorn
