#pragma once
// The corpus of typical formulas that the benchmarks run over, one per line.
#include <fstream>
#include <string>
#include <vector>

namespace vorn {

inline std::vector<std::string> LoadCorpus() {
    std::vector<std::string> lines;
    std::ifstream in(VORN_BENCH_CORPUS);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

} // namespace vorn
