// SPDX-License-Identifier: GPL-3.0-or-later
// The whole exact calculation and the exact calculation command.
#include <gtest/gtest.h>

#include <string>

#include "display/formula_text.h"
#include "exact/exact_calculation.h"
#include "exact/exact_command.h"
#include "reader/reader.h"
#include "tree/command.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"
#include "tree/tree_format.h"

namespace vorn {
namespace {

// Every calculation runs under a work bound, so none can hang.
class ExactTest : public ::testing::Test {
  protected:
    TCommand command_{.WorkLimit = 50'000'000};
    CommandScope scope_{command_};

    // The result of the exact calculation in the tree format; the formula
    // itself must come through untouched.
    std::string exact(const std::string& text) {
        TCommand& command = command_;
        PNode formula = ReadFormula(text);
        EXPECT_NE(formula, nullptr) << text;
        if (formula == nullptr) return "unreadable";
        const std::string before = TreeLine(formula);
        command.WorkDone = 0;
        PNode result = ExactCalculation(command, formula);
        EXPECT_NE(result, formula);
        EXPECT_EQ(TreeLine(formula), before) << text;
        std::string line = TreeLine(result);
        FreeTree(result);
        FreeTree(formula);
        return line;
    }
};

struct Case {
    const char* formula;
    const char* expected;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.formula; }
};

class ExactCase : public ExactTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ExactCase, SimplifiesWhatAStudentTypes) {
    EXPECT_EQ(exact(GetParam().formula), GetParam().expected);
}

const Case studentCases[] = {
    {"2+3", "5"},
    {"1/0", "!"},
    {"x", "x"},
    {"1/2+1/3", "/(5, 6)"},
    {"3/4*8/9", "/(2, 3)"},
    {"2/3-5/6", "/(-1, 6)"},
    {"(1/2)^3", "/(1, 8)"},
    {"x+x", "*(2, x)"},
    {"2*x+3*x-x", "*(4, x)"},
    {"x*x*x", "^(x, 3)"},
    {"x-x", "0"},
    {"x/x", "1"},
    {"a*b-b*a", "0"},
    {"(2+i)*(2-i)", "5"},
    {"i*i", "-1"},
    {"(3+2*i)*(1-i)", "+(*(-1, i), 5)"},
    {"1/65537+1/65536+1/3", "!"},
};

INSTANTIATE_TEST_SUITE_P(Students, ExactCase, ::testing::ValuesIn(studentCases));

// Two formulas with the same value written differently end as the same tree:
// the expansions, collections and common denominators meet in one normal form.
class EqualFormulas : public ExactTest, public ::testing::WithParamInterface<Case> {};

TEST_P(EqualFormulas, MeetInOneNormalForm) {
    EXPECT_EQ(exact(GetParam().formula), exact(GetParam().expected));
}

const Case equalPairs[] = {
    {"(a+b)^2", "a^2+2*a*b+b^2"},
    {"(a-b)^2", "b^2-2*b*a+a^2"},
    {"(x+1)^3", "x^3+3*x^2+3*x+1"},
    {"(a+b)*(a-b)", "a^2-b^2"},
    {"(x+2)*(x+3)", "x^2+5*x+6"},
    {"1/x+1/y", "(x+y)/(x*y)"},
    {"x/2+x/3", "5*x/6"},
    {"a/b+c/b", "(a+c)/b"},
    {"3*a+2*b-a+b", "3*b+2*a"},
    {"x*y*x*y", "x^2*y^2"},
    {"rac(2)*rac(8)", "4"},
    {"rac(12)", "2*rac(3)"},
    {"rac(12)+rac(27)", "5*rac(3)"},
    {"1/rac(2)", "rac(2)/2"},
    {"sin(pi/6)", "1/2"},
    {"cos(pi/3)+sin(pi/6)", "1"},
    {"(1+i)/(1-i)", "i"},
    {"2^10", "1024"},
    {"(a*b)^2", "a^2*b^2"},
};

INSTANTIATE_TEST_SUITE_P(Pairs, EqualFormulas, ::testing::ValuesIn(equalPairs));

TEST_F(ExactTest, ExpandsAndCollects) {
    // 2·a·b sorts before a^2: a product is placed by its first factor a.
    EXPECT_EQ(exact("(a+b)^2"), "+(+(*(*(2, a), b), ^(a, 2)), ^(b, 2))");
    EXPECT_EQ(exact("(x+1)*(x-1)"), "-(^(x, 2), 1)");
}

// The command: an integer against its factors, anything else against its
// exact value, the root keeping its address; equations are left alone.
TEST_F(ExactTest, CommandTurnsTheRootIntoAnEquation) {
    TCommand& command = command_;
    const Case cases[] = {
        {"360", "=(360, *(^(2, 3), *(^(3, 2), 5)))"},
        {"7", "=(7, 7)"},
        {"1", "=(1, 1)"},
        {"1+2", "=(+(1, 2), 3)"},
        {"1/0", "=(/(1, 0), !)"},
    };
    for (const Case& c : cases) {
        PNode root = ReadFormula(c.formula);
        ASSERT_NE(root, nullptr);
        PNode self = root;
        EXPECT_TRUE(CalculateFormula(command, root));
        EXPECT_EQ(root, self);
        EXPECT_EQ(TreeLine(root), c.expected) << c.formula;
        EXPECT_FALSE(CalculateFormula(command, root)); // a second time changes nothing
        EXPECT_EQ(TreeLine(root), c.expected);
        FreeTree(root);
    }
    EXPECT_FALSE(CalculateFormula(command, nullptr));
    PNode equation = ReadFormula("x=2");
    ASSERT_NE(equation, nullptr);
    EXPECT_FALSE(CalculateFormula(command, equation));
    EXPECT_EQ(TreeLine(equation), "=(x, 2)");
    FreeTree(equation);
}

TEST_F(ExactTest, ShowsTheEquationInFormulaText) {
    TCommand& command = command_;
    PNode root = ReadFormula("360");
    ASSERT_NE(root, nullptr);
    CalculateFormula(command, root);
    EXPECT_EQ(FormulaText(root), "360 = 2^3*(3^2*5)");
    FreeTree(root);
}

// Abandoned at the work bound, the calculation leaves the formula as it was,
// and the store takes back every node it had made.
TEST_F(ExactTest, GivesUpWithinTheWorkBound) {
    PNode formula = ReadFormula("(a+b+c)^100");
    ASSERT_NE(formula, nullptr);
    const std::string before = TreeLine(formula);
    std::string message = GuardCommand(
        [&](TCommand& command) { ExactCalculation(command, formula); }, CommandNodeLimit, 200'000);
    EXPECT_EQ(message, "Calcul trop long.");
    EXPECT_EQ(TreeLine(formula), before);
    FreeTree(formula);
}

} // namespace
} // namespace vorn
