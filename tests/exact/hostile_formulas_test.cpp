// SPDX-License-Identifier: GPL-3.0-or-later
// Formulas that would multiply out, recurse or loop without bound end within
// the limits of one command, with a result or with one of the two messages,
// and leave no node behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "approx/evaluate_real.h"
#include "arith/integer_arithmetic.h"
#include "display/formula_text.h"
#include "exact/exact_command.h"
#include "exact/factorize_integer.h"
#include "exact/step_recorder.h"
#include "reader/reader.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"

using namespace vorn;

namespace {

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

std::string nested(const std::string& call, int depth) {
    return repeat(call + "(", depth) + "x" + std::string(depth, ')');
}

std::string sumOfNames(int n) {
    std::string sum;
    for (int i = 0; i < n; ++i)
        sum.append(i ? "+v" : "v").append(std::to_string(i));
    return sum.substr(0, 255);
}

std::vector<std::string> hostileFormulas() {
    return {"(a+b)^100",
            "(a+b+c+d)^30",
            "x^100*y^100*z^100",
            "2^2^2^2^2",
            "99999^99999",
            "(2+3*i)^99",
            "i^1000000000",
            "1/(1/(1/(1/(1/(1/(1/x))))))",
            nested("rac", 60),
            nested("sin", 60),
            sumOfNames(120),
            std::string(255, '('),
            "(a+b)^20*(c+d)^20",
            "(x+1)^50/(x-1)^50",
            "1/65537+1/65536+1/3",
            // The slowest per step that a search found, before the trial
            // divisions, the copies and the real operations were counted and a
            // step cost more on a large tree (up to 264 s before the cap).
            "cos(sin(((rac(999999893)-3))^13))",
            "(rac(999999937)+rac(999999929))^12",
            "rac((((1.5-999999999))^13)-65537)",
            "tan((((rac(PPCM((((i-65537))^11)*46337)))^(999999937+i))*rac(2147))^((x^2))^7)",
            "(PGCD(max(rad((rac(999999937)-min((7/46337),(999999893+999999937)))),min(((PPCM(0."
            "123456789,65537)+rad(3)))^12,3))))^abs(3)",
            "(a+b)^12",
            "(a+b+c+d)^6",
            // The slowest of the family p/a+q/b+r/c raised to 6 to 9 and of
            // (1/a+2*b+c)^n, before a term comparison was counted by the nodes
            // it visits and the recording of the steps shared the budget.
            "(2/a+3/b+1/c)^7",
            "(1/a+2*b+c)^8",
            // The slowest found after it: its multiplying-out walked some
            // 130,000 scattered nodes at each of a hundred calls (1.2-1.7 s
            // to the cap; a result in 0.2-0.4 s once the calls left out what
            // was at rest), and 2.3 s with the steps.
            "(1/a+1/b+1/c+1/d+1/e)^5",
            // The slowest found after that: selection sorts sweeping long
            // chains of calls, 1.1-1.2 s to the cap before a swept chain node
            // counted as two pairs compared; and the slowest with the steps
            // (1.0-3.2 s before the recording copied a run of calls once).
            "(sin(x)+cos(y)+tan(z))^8",
            "(a+b*rac(2)+c*rac(3))^7",
            "(1/a+1/b+1/c+1/d)^6"};
}

class HostileFormulas : public testing::TestWithParam<std::string> {};

// One command as the command line runs it: read, calculate, write.
std::string runExact(const std::string& formula, std::string& text) {
    std::string message;
    RunOnLargeStack([&] {
        message = GuardCommand([&](TCommand& command) {
            PNode root = ReadFormula(formula);
            if (root == nullptr) return;
            CalculateFormula(command, root);
            text = FormulaText(root);
            FreeTree(root);
        });
    });
    return message;
}

TEST_P(HostileFormulas, EndWithinTheLimitsAndFreeEveryNode) {
    std::string text;
    std::string message = runExact(GetParam(), text);
    EXPECT_TRUE(message.empty() || message == "Plus de mémoire." || message == "Calcul trop long.")
        << message;
}

INSTANTIATE_TEST_SUITE_P(Formulas, HostileFormulas, testing::ValuesIn(hostileFormulas()));

// The slowest found with their steps recorded (vorn_slowest --steps): the
// recording shares the command's budget, so that they too end within it.
const char* const SlowestWithSteps[] = {
    "(1/a+1/b+1/c+1/d+1/e)^5",     // abandoned: the slowest to reach the cap
    "(1/a+1/b+1/c+1/d)^6",         // the slowest that ends: 61 million steps, 23 without
    "(1/a+1/b+1/c+1/d+1/e+1/f)^4", // ends at 79.3 million steps, the nearest to the cap
    "(2/a+3/b+1/c)^7",             // the most time a counted step
};

class HostileFormulasWithSteps : public testing::TestWithParam<const char*> {};

TEST_P(HostileFormulasWithSteps, EndWithinTheLimitsAndFreeEveryNode) {
    std::string message;
    std::size_t steps = 0;
    RunOnLargeStack([&] {
        message = GuardCommand([&](TCommand& command) {
            PNode root = ReadFormula(GetParam());
            TCalculationSteps recorded;
            CalculateFormulaWithSteps(command, root, recorded);
            steps = recorded.Steps.size();
            FreeTree(root);
        });
    });
    EXPECT_TRUE(message == "Calcul trop long." || (message.empty() && steps > 2)) << message;
}

INSTANTIATE_TEST_SUITE_P(Formulas, HostileFormulasWithSteps, testing::ValuesIn(SlowestWithSteps));

// Work that visits no node is counted too: a command given too small a budget
// for it is abandoned.
struct CountedWork {
    const char* what;
    std::function<void(TCommand&)> work;
    std::uint64_t budget;
};

class WorkCounted : public testing::TestWithParam<CountedWork> {};

TEST_P(WorkCounted, AbandonsACommandPastItsBudget) {
    EXPECT_EQ(GuardCommand(GetParam().work, CommandNodeLimit, GetParam().budget),
              "Calcul trop long.")
        << GetParam().what;
}

PNode sumOfOnes(int n) {
    PNode sum = NewInteger(1);
    for (int i = 1; i < n; ++i)
        sum = JoinNodes(sum, nkPlus, NewInteger(1));
    return sum;
}

const CountedWork CountedWorks[] = {
    // About 10,500 trial divisions for the product of two primes near the
    // root of 10^9 (a prime itself is known without them).
    {"trial divisions", [](TCommand& command) { SquarePart(command, 31607 * 31627); }, 5'000},
    {"factorisation",
     [](TCommand& command) { FactorizeInteger(command, NewInteger(31607 * 31627)); },
     5'000},
    {"copies", [](TCommand&) { CopyTree(sumOfOnes(2'000)); }, 5'000},
    {"real operations",
     [](TCommand& command) {
         TReal value;
         EvaluateReal(command, sumOfOnes(2'000), value);
     },
     5'000},
};

INSTANTIATE_TEST_SUITE_P(Kinds, WorkCounted, testing::ValuesIn(CountedWorks), [](const auto& info) {
    std::string name = info.param.what;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

TEST(HostileFormulas, AnAbandonedCommandLeavesTheNextOneUntouched) {
    std::string text;
    EXPECT_EQ(runExact("(a+b)^100", text), "Plus de mémoire.");
    EXPECT_EQ(runExact("1/2+1/3", text), "");
    EXPECT_EQ(text, "1/2+1/3 = 5/6");
}

} // namespace
