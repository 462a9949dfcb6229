// SPDX-License-Identifier: GPL-3.0-or-later
// Classes of formulas whose exact result used to be a clean value that is
// wrong: an error that the passes dropped, roots of the imaginary unit made
// real, 0 to a negative power hidden in a quotient, powers that lose the sign
// of their base, divisions by an expression that is zero. Each table holds the
// wrong cases and the near ones that stay.
#include <gtest/gtest.h>

#include <string>

#include "approx/evaluate_real.h"
#include "approx/real_functions.h"
#include "display/formula_text.h"
#include "exact/exact_calculation.h"
#include "reader/reader.h"
#include "tree/command.h"
#include "tree/node_store.h"

namespace vorn {
namespace {

struct Case {
    const char* formula;
    const char* result;
};

class WrongResults : public testing::Test {
  protected:
    TCommand command_{.WorkLimit = 50'000'000};
    CommandScope scope_{command_};

    void expectResults(const Case* begin, const Case* end) {
        TCommand& command = command_;
        for (const Case* c = begin; c != end; ++c) {
            PNode formula = ReadFormula(c->formula);
            ASSERT_NE(formula, nullptr) << c->formula;
            PNode result = ExactCalculation(command, formula);
            EXPECT_EQ(FormulaText(result), c->result) << c->formula;
            FreeTree(result);
            FreeTree(formula);
        }
    }
    template <std::size_t N> void expectResults(const Case (&cases)[N]) {
        expectResults(cases, cases + N);
    }
};

TEST_F(WrongResults, AnErrorThatVanishedLeavesTheErrorAlone) {
    const Case cases[] = {
        {"1/0-1/0", "ERREUR"},
        {"0*(1/0)", "ERREUR"},
        {"(1/0)/(1/0)", "ERREUR"},
        {"x^(1/0-1/0)", "ERREUR"},
        // 76149/24239 squared leaves the integer range; the true value is 6.87...+min(x).
        {"(3.14159*3.14159)--5-10+min(x)+2", "ERREUR"},
        {"y*y*-3.14159/3.14159*2", "ERREUR"},
        // An error still shown stays where it is.
        {"1/0+5", "ERREUR+5"},
        {"max(1/0,1/0)", "max(ERREUR,ERREUR)"},
        {"x/0", "ERREUR"},
    };
    expectResults(cases);
}

TEST_F(WrongResults, TheRootOfAProductWithTheImaginaryUnitStaysWhole) {
    const Case cases[] = {
        {"rac(2*i)", "rac(2*i)"},
        {"rac(-i)", "rac((-1)*i)"},
        {"9-rac(-i)+11", "20-rac((-1)*i)"},
        {"rac(i*x)", "rac(i*x)"},
        {"rac(i/x)", "rac(i/x)"},
        // Real operands still split, and abs(i) is rightly 1.
        {"rac(-4*x)", "2*rac(abs(x))"},
        {"rac(i)", "rac(i)"},
        {"abs(i*x)", "abs(x)"},
    };
    expectResults(cases);
}

TEST_F(WrongResults, RootsOfTheImaginaryUnitAreNotJoined) {
    const Case cases[] = {
        // rac(-i)^4 is -1 and rac(i*x)^4 is -x^2: joined, the roots gave 1 and rac(x^4).
        {"rac(-i)^4", "rac((-1)*i)^4"},
        {"rac(4*i)^4", "rac(4*i)^4"},
        {"rac(i*x)^4", "rac(i*x)^4"},
        {"rac(i*x)*rac(i*y)", "rac(i*x)*rac(i*y)"},
        {"rac(i)*rac(i)", "rac(i)^2"},
        // Real roots still join.
        {"rac(2)*rac(3)", "rac(6)"},
        {"rac(x)*rac(x)", "rac(x^2)"},
    };
    expectResults(cases);
}

TEST_F(WrongResults, ZeroToANegativePowerIsADivisionByZero) {
    const Case cases[] = {
        {"y/(0^(-2))", "y/ERREUR"},
        {"x*0^(-1)", "ERREUR*x"},
        {"0^(-2)", "ERREUR"},
        {"0^0", "1"},
        {"0^2", "0"},
    };
    expectResults(cases);
}

TEST_F(WrongResults, PowersKeepTheSignOfTheirBase) {
    const Case cases[] = {
        {"(x^2)^(1/2)", "(x^2)^(1/2)"},
        {"(a^2)^0.5", "(a^2)^(1/2)"},
        {"(x^2)^x", "(x^2)^x"},
        {"(y*(-5))^x", "((-5)*y)^x"},
        {"(x*y)^(1/2)", "(x*y)^(1/2)"},
        {"(a/b)^x", "(a/b)^x"},
        // Merges and splits that hold for every base stay.
        {"(x^3)^(1/3)", "x"},
        {"(x^(1/2))^2", "x"},
        {"(2*x)^2", "4*x^2"},
        {"(x^2)^3", "x^6"},
        {"(a/b)^2", "a^2/b^2"},
    };
    expectResults(cases);
}

// A tower of three powers: the inner merge leaves its exponent unfolded (2*3),
// which is still even.
TEST_F(WrongResults, ATowerOfPowersKeepsTheSignAcrossAnEvenExponent) {
    const Case cases[] = {
        {"((x^2)^3)^(1/2)", "(x^6)^(1/2)"},
        {"((x^2)^(-1))^(1/2)", "(1/x^2)^(1/2)"},
        {"((x^2)^6)^y", "(x^12)^y"},
        // Odd exponents and integer outer exponents still merge.
        {"((x^3)^5)^(1/3)", "x^5"},
        {"((x^2)^3)^2", "x^12"},
    };
    expectResults(cases);
}

// Powers of i of a non-integer exponent take the principal value:
// (i^3)^(1/3) is 0.866-0.5i, not i.
TEST_F(WrongResults, APowerOfAPowerOfTheImaginaryUnitStaysApart) {
    const Case cases[] = {
        {"(i^x)^y", "(i^x)^y"},
        {"(rac(i)^7)^(3/2)", "(rac(i)^7)^(3/2)"},
        {"((x*i)^3)^x", "((-1)*i*x^3)^x"},
        {"(i^x)^2", "i^(2*x)"},
    };
    expectResults(cases);
}

// 0.00000001 was within 1e-8 of the convergent 0.
TEST_F(WrongResults, ADecimalShownAsNonZeroIsNeverZero) {
    const Case cases[] = {
        {"0.00000001*1000000000", "10"},
        {"1/0.00000001", "100000000"},
        {"rac(0.00000001)", "1/10000"},
        {"0.00000002", "1/50000000"},
        {"0.000000004+x", "x"},
    };
    expectResults(cases);
}

TEST_F(WrongResults, ADivisionByAnExpressionThatIsZeroIsAnError) {
    const Case cases[] = {
        {"0/(a-a)", "ERREUR"},
        {"(x-x)/(x-x)", "ERREUR"},
        {"(pi-pi)/(pi-pi)", "ERREUR"},
        {"1/(1/(a-a))", "ERREUR"},
        {"(a-a)^(-2)*0", "ERREUR"},
        {"x/((x+1)^2-x^2-2*x-1)", "ERREUR*x"},
        {"x/(x-x)", "ERREUR*x"},
        // Divisors that are not zero keep their results.
        {"(a+b)/(a+b)", "1"},
        {"(x-1)/(x-1)", "1"},
        {"1/(x-1)", "1/(x-1)"},
        {"(x-1)^(-2)*0", "0"},
        {"0/(rac(2)-1)", "0"},
    };
    expectResults(cases);
}

TEST_F(WrongResults, ANegativeExponentThatIsNoIntegerStillDivides) {
    const Case cases[] = {
        {"(a-a)^(-1/2)*0", "ERREUR"},
        {"(a-a)^(0-2)*0", "ERREUR"},
        {"(x-x)^(-0.5)*0", "ERREUR"},
        {"0^(-1/2)*y", "ERREUR"},
        {"y/(a-a)^(1/2)", "ERREUR"},
        // What the folding leaves of a zero: rac(0), 0^(1/2) as a factor.
        {"rac(((x-x)*a)^2)^(-1)", "ERREUR"},
        {"12/(0^(1/2)*cos(x))", "ERREUR"},
        {"b/((a-a)^(1/3)/b)", "ERREUR"},
        {"b/((x-1)*(a-a)^(1/2))", "ERREUR"},
        // A base that is not zero, or an exponent that is not negative, stays.
        {"(x-1)^(-1/2)*0", "0"},
        {"2^(-1/2)*0", "0"},
        {"(a-a)^(1/2)*0", "0"},
        {"0^(1/2)*y", "y*0^(1/2)"},
        {"y/(x-1)^(1/2)", "(x-1)^((-1)/2)*y"},
        {"y/(rac(0)+1)", "y/(rac(0)+1)"},
    };
    expectResults(cases);
}

// The divisor check calculates abs(rand(1)+2) once more; rand's sequence
// must move as without it, by the one draw of the folding.
TEST_F(WrongResults, TheDivisorCheckDrawsNoRandomNumber) {
    TCommand& command = command_;
    PNode formula = ReadFormula("1/abs(rand(1)+2)");
    PNode draw = ReadFormula("rand(1)");
    restartRandom(command_);
    TReal value = 0;
    ASSERT_TRUE(EvaluateReal(command_, draw, value));
    const std::uint64_t afterOneDraw = command_.RandomState;
    restartRandom(command_);
    PNode result = ExactCalculation(command, formula);
    EXPECT_EQ(FormulaText(result), "1/(rand(1)+2)");
    EXPECT_EQ(command_.RandomState, afterOneDraw);
    FreeTree(result);
    FreeTree(draw);
    FreeTree(formula);
}

} // namespace
} // namespace vorn
