#pragma once
// The corpus of typical formulas that the benchmarks run over, one per line.
#include <fstream>
#include <string>
#include <vector>

#include "reader/reader.h"
#include "tree/node_store.h"

namespace vorn {

inline std::vector<std::string> LoadCorpus() {
    std::vector<std::string> lines;
    std::ifstream in(VORN_BENCH_CORPUS);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// The trees of the corpus formulas that read, freed with the object.
class CorpusTrees {
  public:
    CorpusTrees() {
        for (const std::string& line : LoadCorpus())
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
