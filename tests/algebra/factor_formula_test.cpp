// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebra/factor_formula.h"

#include <gtest/gtest.h>

#include <string>

#include "display/formula_text.h"
#include "exact/exact_command.h"
#include "reader/reader.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"

namespace vorn {
namespace {

// Runs FactorFormula on formula texts and checks the equation it writes, the outcome it returns
// and the steps it records. factorLine does the reading, the guarded call and the freeing for both
// parameterised tests, one of which looks at the line and the other at the steps. Two further
// tests call the command directly, for the identity of the root record and for an expansion that
// has to be abandoned.
struct FactorCase {
    const char* formula;
    const char* line; // formula = result, as vorn -f writes it
    // Rows that leave this out expect Done; the others name their outcome.
    TFactorOutcome outcome = TFactorOutcome::Done;
};

void PrintTo(const FactorCase& c, std::ostream* os) {
    *os << c.formula;
}

// The line of the command on the formula ("" when it was abandoned).
std::string factorLine(const char* text, TFactorOutcome& outcome,
                       TCalculationSteps* steps = nullptr) {
    std::string line;
    // Declared outside the guarded call so that the tree can still be reached and freed when the
    // command is abandoned halfway.
    PNode formula = nullptr;
    GuardCommand([&](TCommand& command) {
        formula = ReadFormula(text);
        // line stays empty for an unreadable formula, just as for an abandoned one, and the
        // comparison with the expected line then fails.
        if (formula == nullptr) return;
        outcome = FactorFormula(command, formula, steps);
        line = FormulaText(formula);
    });
    if (formula != nullptr) FreeTree(formula);
    return line;
}

class Factorisation : public testing::TestWithParam<FactorCase> {};

TEST_P(Factorisation, WritesTheFactoredForm) {
    // A starting value other than Done, so a command abandoned before it returns cannot pass for a
    // success.
    TFactorOutcome outcome = TFactorOutcome::Unchanged;
    EXPECT_EQ(factorLine(GetParam().formula, outcome), GetParam().line);
    EXPECT_EQ(outcome, GetParam().outcome);
}

// Factors keep integer coefficients: x^2-2 stays whole even when it was entered as
// (x-rac(2))*(x+rac(2)), and x^2+1 is not split over i. Numbers are split into primes only when
// they stand alone, as 360 does; in (3*x+2)/6 the 6 stays. Calls and fractional powers act as
// unknowns, so sin(x)^2-1 factors like x^2-1.
const FactorCase factorCases[] = {
    {"x^2-5*x+6", "x^2-5*x+6 = (x-3)*(x-2)"},
    {"(x^2-1)/(x-1)", "(x^2-1)/(x-1) = x+1"},
    {"(a/b+c/d)^2", "(a/b+c/d)^2 = (a*d+b*c)^2/(b^2*d^2)"},
    {"2*x+4", "2*x+4 = 2*(x+2)"},
    {"x^4-1", "x^4-1 = (x-1)*(x+1)*(x^2+1)"},
    {"x/2+1/3", "x/2+1/3 = (3*x+2)/6"},
    {"sin(x)^2-1", "sin(x)^2-1 = (sin(x)-1)*(sin(x)+1)"},
    {"x^2+1", "x^2+1 = x^2+1"},
    {"(x^2-y^2)/(x-y)", "(x^2-y^2)/(x-y) = x+y"},
    {"360", "360 = 2^3*3^2*5"},
    {"-12", "(-12) = (-1)*2^2*3"},
    {"0", "0 = 0"},
    {"x-x", "x-x = 0"},
    {"7", "7 = 7"},
    {"12/18+1", "12/18+1 = 5/3"},
    {"x", "x = x"},
    {"x^2+2*x+1", "x^2+2*x+1 = (x+1)^2"},
    {"(2*x+2)/(x+1)", "(2*x+2)/(x+1) = 2"},
    {"-x-1", "(-1)*x-1 = (-1)*(x+1)"},
    {"0.5*x^2-0.5", "0.50000000*x^2-0.50000000 = (x-1)*(x+1)/2"},
    {"2*x^3*y+4*x^2*y^2", "2*x^3*y+4*x^2*y^2 = 2*x^2*y*(x+2*y)"},
    {"1/(x+1)+1/(x+2)", "1/(x+1)+1/(x+2) = (2*x+3)/((x+1)*(x+2))"},
    {"x*(y+1)^5+z*(y+1)^5", "x*(y+1)^5+z*(y+1)^5 = (x+z)*(y+1)^5"},
    {"(x+1)^1000/(x+1)^998", "(x+1)^1000/(x+1)^998 = (x+1)^2"},
    {"i", "i = i"},
    {"i^2", "i^2 = (-1)"},
    {"2*i*x+2*i", "2*i*x+2*i = 2*i*(x+1)"},
    {"1/(1+i)", "1/(1+i) = (1-i)/2"},
    {"(x-rac(2))*(x+rac(2))", "(x-rac(2))*(x+rac(2)) = x^2-2"},
    {"rac(8)*x-rac(2)", "rac(8)*x-rac(2) = rac(2)*(2*x-1)"},
    {"abs(y)^2-abs(y)", "abs(y)^2-abs(y) = abs(y)*(abs(y)-1)"},
    {"x^(1/2)*x-x^(1/2)", "x^(1/2)*x-x^(1/2) = x^(1/2)*(x-1)"},
    {"x^(4/2)-1", "x^(4/2)-1 = (x-1)*(x+1)"},
    {"1/x^1000000000", "1/x^1000000000 = 1/x^1000000000"},
    {"x=1", "x = 1", TFactorOutcome::Unchanged},
    // Beyond the integer limit, the exact calculation's line.
    {"2^40*x", "2^40*x = x*2^40", TFactorOutcome::TooLarge},
    {"x^1000000000*x^1000000000",
     "x^1000000000*x^1000000000 = x^2000000000",
     TFactorOutcome::TooLarge},
    // A zero divisor, hidden or not, makes the exact calculation's ERREUR.
    {"1/(x-x)", "1/(x-x) = ERREUR"},
    {"0/(x-x)", "0/(x-x) = ERREUR"},
    {"sin(1/0)+x", "sin(1/0)+x = sin(ERREUR)+x"},
};
INSTANTIATE_TEST_SUITE_P(Table, Factorisation, testing::ValuesIn(factorCases));

TEST(FactorisationTest, KeepsTheRootRecordAndLeavesAnEquationAlone) {
    TCommand command;
    PNode formula = ReadFormula("x^2-1");
    ASSERT_NE(formula, nullptr);
    const TNode* root = formula;
    EXPECT_EQ(FactorFormula(command, formula), TFactorOutcome::Done);
    // The equation is built in the same root record, so a pointer the caller kept still leads to
    // the whole formula.
    EXPECT_EQ(formula, root);
    // A second run meets an equation and leaves it alone, which makes repeating the command
    // harmless to the text.
    EXPECT_EQ(FactorFormula(command, formula), TFactorOutcome::Unchanged);
    EXPECT_EQ(FormulaText(formula), "x^2-1 = (x-1)*(x+1)");
    FreeTree(formula);
    // A null formula is accepted and reported as Unchanged.
    EXPECT_EQ(FactorFormula(command, nullptr), TFactorOutcome::Unchanged);
}

TEST(FactorisationTest, StopsAnExpansionTooLargeWithinTheLimits) {
    TCommand command;
    PNode formula = ReadFormula("(x+y+1)^100000-1");
    ASSERT_NE(formula, nullptr);
    // Multiplied out, the power would have 100002*100001/2 terms, about 5*10^9, so the command has
    // to be stopped by its limits and the guard returns the message.
    EXPECT_EQ(GuardCommand([&](TCommand& command) { FactorFormula(command, formula); }),
              "Calcul trop long.");
    // Abandoning the command does not release the formula; it still belongs to the test.
    FreeTree(formula);
}

struct StepsCase {
    const char* formula;
    const char* steps; // the names and texts after the formula, one a line
};

void PrintTo(const StepsCase& c, std::ostream* os) {
    *os << c.formula;
}

class FactorSteps : public testing::TestWithParam<StepsCase> {};

TEST_P(FactorSteps, NameWhatWasDone) {
    TFactorOutcome outcome;
    TCalculationSteps steps;
    factorLine(GetParam().formula, outcome, &steps);
    // Guards the access to the first step below.
    ASSERT_FALSE(steps.Steps.empty());
    EXPECT_EQ(steps.Steps[0].Name, FormulaStepName);
    std::string lines;
    // Starts at 1 because step 0 is the formula itself, checked just above.
    for (std::size_t k = 1; k < steps.Steps.size(); ++k)
        lines += steps.Steps[k].Name + " : " + steps.Steps[k].Text + "\n";
    EXPECT_EQ(lines, GetParam().steps);
}

// A step is listed only when it changes the writing, so x+1 has none. In x/(x^2-x)+1 the numerator
// over the common denominator is x+x^2-x = x^2; cancelling x leaves x/(x-1), which is already
// factored, so no third step follows.
const StepsCase stepsCases[] = {
    {"(a/b+c/d)^2",
     "Réduction au même dénominateur : (2*a*b*c*d+a^2*d^2+b^2*c^2)/(b^2*d^2)\n"
     "Factorisation : (a*d+b*c)^2/(b^2*d^2)\n"},
    {"x/(x^2-x)+1",
     "Réduction au même dénominateur : x^2/(x^2-x)\n"
     "Facteurs communs simplifiés : x/(x-1)\n"},
    {"x^2-5*x+6", "Factorisation : (x-3)*(x-2)\n"},
    {"1/x+1/x^2",
     "Réduction au même dénominateur : (x^2+x)/x^3\n"
     "Facteurs communs simplifiés : (x+1)/x^2\n"},
    {"x+1", ""},
    {"360", "Factorisation : 2^3*3^2*5\n"},
};
INSTANTIATE_TEST_SUITE_P(Table, FactorSteps, testing::ValuesIn(stepsCases));

} // namespace
} // namespace vorn
