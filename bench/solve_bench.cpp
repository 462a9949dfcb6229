// SPDX-License-Identifier: GPL-3.0-or-later
// Solving equations: a quadratic with rational roots, with irrational roots,
// with complex roots, a polynomial of degree 10 with no rational root and one
// of degree 20 with one (certified decimals), from the formula to the
// statement.
#include <benchmark/benchmark.h>

#include <string>

#include "algebra/solve_equation.h"
#include "bench/corpus.h"
#include "reader/reader.h"
#include "tree/command.h"
#include "tree/node_store.h"

namespace {

using namespace vorn;

// Each iteration solves and frees the statement.
void solveOf(benchmark::State& state, const std::string& text) {
    RunOnFormula(state, text, [&state](TCommand& command, PNode formula) {
        TSolveResult result = SolveEquation(command, formula, "");
        if (result.Statement == nullptr) state.SkipWithError("not solved");
        benchmark::DoNotOptimize(result.Statement);
        if (result.Statement != nullptr) FreeTree(result.Statement);
    });
}

BENCHMARK_CAPTURE(solveOf, quadratic_rational, std::string("x^2-5*x+6=0"));
BENCHMARK_CAPTURE(solveOf, quadratic_irrational, std::string("x^2=8"));
BENCHMARK_CAPTURE(solveOf, quadratic_complex, std::string("x^2+x+1=0"));
BENCHMARK_CAPTURE(solveOf, linear_parameters, std::string("a*x+b=c"));
BENCHMARK_CAPTURE(solveOf, quintic, std::string("x^5-x-1=0"));
BENCHMARK_CAPTURE(solveOf, degree10_no_rational_root, std::string("x^10-3*x^7+2*x^5-x^3+7*x-5=0"));
BENCHMARK_CAPTURE(solveOf, degree20_one_rational_root, std::string("x^20+x^13-4*x^7+x-3=0"));

} // namespace
