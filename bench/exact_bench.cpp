// SPDX-License-Identifier: GPL-3.0-or-later
// The exact calculation of typical formulas, over the corpus, and the prime
// factorisation of a large composite and a large prime.
#include <benchmark/benchmark.h>

#include "bench/corpus.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "exact/exact_calculation.h"
#include "exact/factorize_integer.h"
#include "reader/reader.h"
#include "tree/command.h"
#include "tree/node_store.h"

namespace {

using namespace vorn;

const char* const Typical[] = {
    "1/2+1/3",     "2/3-5/6",         "(a+b)^2",  "(x+1)^3",   "(a+b)*(a-b)",
    "2*x+3*x-x",   "rac(12)+rac(27)", "1/rac(2)", "sin(pi/6)", "(2+i)*(2-i)",
    "(1+i)/(1-i)", "1/x+1/y",         "(1+i)^8",
};

// Each iteration calculates a fresh copy and frees the result.
void exactOf(benchmark::State& state, const std::string& text) {
    RunOnFormula(state, text, [](TCommand& command, PNode formula) {
        PNode result = ExactCalculation(command, formula);
        benchmark::DoNotOptimize(result);
        FreeTree(result);
    });
}

void BM_ExactTypical(benchmark::State& state) {
    exactOf(state, Typical[state.range(0)]);
    state.SetLabel(Typical[state.range(0)]);
}
BENCHMARK(BM_ExactTypical)->DenseRange(0, std::size(Typical) - 1);

// Large expansions, each near the largest size whose coefficients stay within
// the integer limit.
const char* const Expansions[] = {
    "(x+1)^32",
    "(a+b)^32",
    "(a-2*b)^18",
    "(a+b+c)^20",
    "(x+1)*(x+2)*(x+3)*(x+4)*(x+5)*(x+6)*(x+7)*(x+8)*(x+9)*(x+10)*(x+11)",
};

void BM_ExactExpansion(benchmark::State& state) {
    exactOf(state, Expansions[state.range(0)]);
    state.SetLabel(Expansions[state.range(0)]);
}
BENCHMARK(BM_ExactExpansion)
    ->DenseRange(0, std::size(Expansions) - 1)
    ->Unit(benchmark::kMicrosecond);

// The whole corpus per iteration; the reported time divided by the formula
// count is the mean per formula. Formulas that exceed the work budget are
// skipped up front, so the loop measures ordinary work only.
void BM_ExactCorpus(benchmark::State& state) {
    std::vector<PNode> formulas;
    TCommand command{.WorkLimit = 5'000'000};
    CommandScope scope(command);
    for (const std::string& line : LoadCorpus(state)) {
        PNode f = ReadFormula(line);
        if (f == nullptr) continue;
        try {
            command.WorkDone = 0;
            FreeTree(ExactCalculation(command, f));
            formulas.push_back(f);
        } catch (const WorkLimitError&) {
            FreeTree(f);
        }
    }
    for (auto _ : state) {
        for (PNode f : formulas) {
            command.WorkDone = 0;
            PNode result = ExactCalculation(command, f);
            benchmark::DoNotOptimize(result);
            FreeTree(result);
        }
    }
    state.counters["formulas"] = static_cast<double>(formulas.size());
    state.SetItemsProcessed(state.iterations() * formulas.size());
    for (PNode f : formulas)
        FreeTree(f);
}
BENCHMARK(BM_ExactCorpus);

// Reading and calculating one line, as the command does; false when the line
// does not read or exceeds the work budget.
bool readAndCalculate(TCommand& command, const std::string& line) {
    PNode f = ReadFormula(line);
    if (f == nullptr) return false;
    bool ok = true;
    try {
        command.WorkDone = 0;
        PNode result = ExactCalculation(command, f);
        benchmark::DoNotOptimize(result);
        FreeTree(result);
    } catch (const WorkLimitError&) {
        ok = false;
    }
    FreeTree(f);
    return ok;
}

std::vector<std::string> corpusLines(TCommand& command, benchmark::State& state) {
    std::vector<std::string> lines;
    for (const std::string& line : LoadCorpus(state))
        if (readAndCalculate(command, line)) lines.push_back(line);
    return lines;
}

// The whole corpus with reading included. The counters give the median and the
// largest time of one formula (each the best of a few timed rounds).
void BM_ExactCorpusRead(benchmark::State& state) {
    TCommand command{.WorkLimit = 5'000'000};
    CommandScope scope(command);
    const std::vector<std::string> lines = corpusLines(command, state);
    if (lines.empty()) return;
    for (auto _ : state)
        for (const std::string& line : lines)
            readAndCalculate(command, line);
    CountFormulaTimes(state, lines.size(),
                      [&](std::size_t k) { readAndCalculate(command, lines[k]); });
    state.counters["formulas"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_ExactCorpusRead)->Unit(benchmark::kMicrosecond);

void BM_FactorizeInteger(benchmark::State& state) {
    TCommand command;
    for (auto _ : state) {
        PNode n = NewInteger(static_cast<std::int32_t>(state.range(0)));
        FactorizeInteger(command, n);
        benchmark::DoNotOptimize(n);
        FreeTree(n);
    }
}
BENCHMARK(BM_FactorizeInteger)->Arg(999999999)->Arg(999999937);

} // namespace
