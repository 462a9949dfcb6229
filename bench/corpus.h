// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The corpus of typical formulas that the benchmarks run over, one per line
// (bench/corpus.txt). A benchmark that finds no corpus is skipped with a message.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "reader/reader.h"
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

} // namespace vorn
