// SPDX-License-Identifier: GPL-3.0-or-later
// "Factoriser": the formulas of its targets, and the corpus with the median
// and largest time of one formula.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "algebra/factor_formula.h"
#include "bench/corpus.h"
#include "reader/reader.h"
#include "tree/command.h"
#include "tree/node_store.h"

namespace {

using namespace vorn;

const char* const Targets[] = {
    "(a/b+c/d)^10",    "1/(x+1)+1/(x+2)+1/(x+3)+1/(x+4)+1/(x+5)+1/(x+6)+1/(x+7)+1/(x+8)+1/(x+9)",
    "x^30-1",          "x^2-5*x+6",
    "(x^2-y^2)/(x-y)", "(x+1)^1000/(x+1)^998",
    "(x+y+z)^20-1",
};

// A copy of the formula factored; false when it does not read or passes the
// work budget.
bool factorCopy(TCommand& command, const PNode formula) {
    PNode copy = CopyTree(formula);
    bool ok = true;
    try {
        command.WorkDone = 0;
        FactorFormula(command, copy);
    } catch (const WorkLimitError&) {
        ok = false;
    }
    benchmark::DoNotOptimize(copy);
    FreeTree(copy);
    return ok;
}

void BM_FactorTarget(benchmark::State& state) {
    const char* text = Targets[state.range(0)];
    state.SetLabel(text);
    PNode formula = ReadFormula(text);
    if (formula == nullptr) return state.SkipWithError("unreadable formula");
    TCommand command;
    for (auto _ : state)
        factorCopy(command, formula);
    FreeTree(formula);
}
BENCHMARK(BM_FactorTarget)->DenseRange(0, std::size(Targets) - 1)->Unit(benchmark::kMicrosecond);

// The corpus formulas that read and factor within a budget of 5 million steps.
std::vector<PNode> corpusFormulas(TCommand& command, benchmark::State& state) {
    std::vector<PNode> formulas;
    for (const std::string& line : LoadCorpus(state)) {
        PNode f = ReadFormula(line);
        if (f != nullptr && factorCopy(command, f))
            formulas.push_back(f);
        else if (f != nullptr)
            FreeTree(f);
    }
    return formulas;
}

// The whole corpus per iteration; the counters give the median and the
// largest time of one formula (each the best of a few timed rounds).
void BM_FactorCorpus(benchmark::State& state) {
    TCommand command{.WorkLimit = 5'000'000};
    CommandScope scope(command);
    std::vector<PNode> formulas = corpusFormulas(command, state);
    for (auto _ : state)
        for (PNode f : formulas)
            factorCopy(command, f);
    CountFormulaTimes(state, formulas.size(),
                      [&](std::size_t k) { factorCopy(command, formulas[k]); });
    state.counters["formulas"] = static_cast<double>(formulas.size());
    for (PNode f : formulas)
        FreeTree(f);
}
BENCHMARK(BM_FactorCorpus)->Unit(benchmark::kMicrosecond);

} // namespace
