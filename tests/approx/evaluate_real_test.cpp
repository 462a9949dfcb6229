#include "approx/evaluate_real.h"

#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "approx/real_arithmetic.h"
#include "approx/real_functions.h"
#include "reader/reader.h"
#include "tree/node_store.h"
#include "tree/tree_format.h"

namespace vorn {
namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

double nearest(long double x) {
    TReal r = 0;
    RoundToReal(x, r);
    return r;
}

// A formula and its value: exact when tolerance is 0, else within that
// relative distance of the mathematical value.
struct EvalCase {
    const char* formula;
    bool ok;
    long double expected;
    double tolerance;
};

void PrintTo(const EvalCase& c, std::ostream* os) {
    *os << c.formula;
}

class EvaluateRealTest : public testing::TestWithParam<EvalCase> {};

TEST_P(EvaluateRealTest, GivesTheValueOrFailsAndLeavesNoErrorNorChange) {
    const EvalCase& c = GetParam();
    PNode tree = ReadFormula(c.formula);
    ASSERT_NE(tree, nullptr) << c.formula;
    std::string before = TreeLine(tree);
    TReal r = -1;
    bool ok = EvaluateReal(tree, r);
    EXPECT_EQ(ok, c.ok) << c.formula;
    EXPECT_EQ(RealError, 0);
    EXPECT_EQ(TreeLine(tree), before);
    if (ok && c.ok) {
        EXPECT_TRUE(std::isfinite(r));
        EXPECT_EQ(r, nearest(r)) << "a value of the real type";
        if (c.tolerance == 0)
            EXPECT_EQ(r, nearest(c.expected)) << c.formula;
        else
            EXPECT_NEAR(r, static_cast<double>(c.expected),
                        std::fabs(static_cast<double>(c.expected)) * c.tolerance)
                << c.formula;
    }
    FreeTree(tree);
}

constexpr double close = 1e-11; // a few units in the real type's last place

INSTANTIATE_TEST_SUITE_P(
    Operators, EvaluateRealTest,
    testing::Values(
        EvalCase{"42", true, 42, 0}, EvalCase{"2.5", true, 2.5L, 0}, EvalCase{"0.1", true, 0.1L, 0},
        EvalCase{"pi", true, RealPi, 0}, EvalCase{"e", true, RealE, 0}, EvalCase{"x", false, 0, 0},
        EvalCase{"x+1", false, 0, 0}, EvalCase{"Pi", false, 0, 0}, EvalCase{"E", false, 0, 0},
        EvalCase{"pi*2", true, 2.0L * RealPi, 0}, EvalCase{"-3", true, -3, 0},
        EvalCase{"1-2.5", true, -1.5L, 0}, EvalCase{"1/3", true, 1.0L / 3, 0},
        EvalCase{"1=1", false, 0, 0}, EvalCase{"1/0", false, 0, 0}, EvalCase{"0/0", false, 0, 0},
        EvalCase{"2^0.5", true, std::sqrt(2.0L), close}, EvalCase{"(-8)^(1/3)", false, 0, 0},
        EvalCase{"(-2)^3", true, -8, 0}, EvalCase{"2^(-2)", true, 0.25L, 0},
        EvalCase{"0^0", true, 1, 0}, EvalCase{"0^(-1)", false, 0, 0},
        EvalCase{"10^(-38)", true, 1e-38L, close}, EvalCase{"10^(-39)", false, 0, 0},
        EvalCase{"2^130", false, 0, 0}, EvalCase{"2^99", true, 0x1p99L, 0},
        EvalCase{"10^38+10^38", false, 0, 0}, EvalCase{"10^(-20)*10^(-20)", true, 0, 0},
        EvalCase{"2^(10^38)", false, 0, 0}, EvalCase{"x=1/0", false, 0, 0}));

INSTANTIATE_TEST_SUITE_P(
    Functions, EvaluateRealTest,
    testing::Values(
        EvalCase{"rac(4)", true, 2, 0}, EvalCase{"rac(2)", true, std::sqrt(2.0L), 0},
        EvalCase{"rac(0)", true, 0, 0}, EvalCase{"rac(-1)", false, 0, 0},
        EvalCase{"sin(1)", true, std::sin(1.0L), 0}, EvalCase{"cos(1)", true, std::cos(1.0L), 0},
        // pi is rounded to the real type, so sin(pi) is its rounding error.
        EvalCase{"sin(pi)", true, std::sin(static_cast<long double>(RealPi)), close},
        EvalCase{"sin(2^90)", true, std::sin(0x1p90L), 0},
        EvalCase{"tan(1)", true, std::tan(1.0L), close},
        EvalCase{"tan(pi/2)", true, std::tan(static_cast<long double>(RealHalfPi)), 1e-9},
        EvalCase{"acos(0)", true, RealHalfPi, 0}, EvalCase{"acos(-1)", true, RealPi, 0},
        EvalCase{"acos(1)", true, 0, 0}, EvalCase{"acos(0.5)", true, pi / 3, close},
        EvalCase{"acos(-0.5)", true, 2 * pi / 3, close}, EvalCase{"acos(2)", false, 0, 0},
        EvalCase{"acos(10^20)", false, 0, 0}, EvalCase{"asin(1)", true, RealHalfPi, 0},
        EvalCase{"asin(-1)", true, -RealHalfPi, 0}, EvalCase{"asin(0.5)", true, pi / 6, close},
        EvalCase{"asin(2)", false, 0, 0}, EvalCase{"asin(-2)", false, 0, 0},
        EvalCase{"atan(1)", true, pi / 4, close},
        EvalCase{"atan(10^30)", true, static_cast<long double>(RealHalfPi), close},
        EvalCase{"cosh(1)", true, std::cosh(1.0L), close},
        EvalCase{"sinh(-1)", true, std::sinh(-1.0L), close},
        EvalCase{"tanh(0.5)", true, std::tanh(0.5L), close},
        EvalCase{"cosh(88)", true, std::cosh(88.0L), close}, EvalCase{"cosh(89)", false, 0, 0},
        EvalCase{"sinh(-89)", false, 0, 0}, EvalCase{"tanh(100)", false, 0, 0},
        EvalCase{"ln(e)", true, 1, close}, EvalCase{"ln(0)", false, 0, 0},
        EvalCase{"ln(-1)", false, 0, 0}, EvalCase{"log(100)", true, 2, close},
        EvalCase{"log(0.001)", true, -3, close}, EvalCase{"log(0)", false, 0, 0},
        EvalCase{"abs(-2.5)", true, 2.5L, 0}, EvalCase{"abs(3)", true, 3, 0},
        EvalCase{"sign(-0.5)", true, -1, 0}, EvalCase{"sign(0)", true, 0, 0},
        EvalCase{"sign(7)", true, 1, 0}, EvalCase{"max(1,2)", true, 2, 0},
        EvalCase{"max(2;1)", true, 2, 0}, EvalCase{"min(1,2)", true, 1, 0},
        EvalCase{"min(-1,-2)", true, -2, 0}, EvalCase{"atan2(1,1)", true, pi / 4, close},
        // No quadrant correction: the first argument divides the second.
        EvalCase{"atan2(-1,1)", true, -pi / 4, close},
        EvalCase{"atan2(2,-2)", true, -pi / 4, close}, EvalCase{"atan2(0,-5)", true, RealHalfPi, 0},
        EvalCase{"atan2(1,0)", true, 0, 0}, EvalCase{"mod(7,2)", true, -1, 0},
        EvalCase{"mod(5,2)", true, 1, 0}, EvalCase{"mod(-7,2)", true, 1, 0},
        EvalCase{"mod(7,0)", true, 7, 0}, EvalCase{"mod(5.5,2)", true, -0.5L, 0},
        EvalCase{"mod(10^10,3)", false, 0, 0}, EvalCase{"mod(10^38,10^(-38))", false, 0, 0},
        EvalCase{"mod(2^31-0.75,1)", true, 0.25L, 0}, EvalCase{"mod(-2^31,1)", true, 0, 0},
        EvalCase{"mod(2^31,1)", false, 0, 0}, EvalCase{"r(3,4)", true, 5, 0},
        EvalCase{"r(10^20,1)", false, 0, 0}, EvalCase{"r(10^19,10^19)", false, 0, 0},
        // Names outside the tables, other capitals, other argument counts.
        EvalCase{"exp(1)", false, 0, 0}, EvalCase{"sqrt(4)", false, 0, 0},
        EvalCase{"Sin(1)", false, 0, 0}, EvalCase{"PGCD(4,6)", false, 0, 0},
        EvalCase{"sin(1,2)", false, 0, 0}, EvalCase{"max(1)", false, 0, 0},
        EvalCase{"max(1,2,3)", false, 0, 0}, EvalCase{"rac(x)", false, 0, 0},
        EvalCase{"max(x,1)", false, 0, 0}, EvalCase{"max(1,x)", false, 0, 0}));

// Trees the reader does not make: texts of the node store, and kinds without
// a value.
TEST(EvaluateRealTest, ReadsNodeTextsAndRefusesKindsWithoutValue) {
    struct Row {
        PNode node;
        bool ok;
        double expected;
    } rows[] = {
        {NewReal(-0.5), true, -0.5},
        {NewReal(1.7e38), true, nearest(1.7e38L)},
        {NewReal(-2.5e20), true, nearest(-2.5e20L)},
        // The store writes the largest real as 1.701411835E+38, a hair above it.
        {NewReal(RealLargest), true, RealLargest},
        {NewNode(), false, 0},
        {[] {
             PNode n = NewNode();
             n->Kind = nkError;
             return n;
         }(),
         false, 0},
        {[] {
             PNode n = NewNode();
             n->Kind = nkText;
             return n;
         }(),
         false, 0},
    };
    for (const Row& row : rows) {
        TReal r = -1;
        EXPECT_EQ(EvaluateReal(row.node, r), row.ok) << TreeLine(row.node);
        if (row.ok) {
            EXPECT_EQ(r, row.expected) << TreeLine(row.node);
        }
        EXPECT_EQ(RealError, 0);
        FreeTree(row.node);
    }
}

TEST(EvaluateRealTest, FailsOnAnApproximation) {
    PNode tree = JoinNodes(NewName("pi"), nkApprox, NewReal(RealPi));
    TReal r = 0;
    EXPECT_FALSE(EvaluateReal(tree, r));
    FreeTree(tree);
}

TReal evaluate(const char* formula, bool& ok) {
    PNode tree = ReadFormula(formula);
    TReal r = 0;
    ok = EvaluateReal(tree, r);
    FreeTree(tree);
    return r;
}

TEST(RandTest, RepeatsItsSequenceFromTheStartAndAdvancesOnFailure) {
    bool ok = false;
    restartRandom();
    TReal first = evaluate("rand(1)", ok);
    ASSERT_TRUE(ok);
    TReal second = evaluate("rand(1)", ok);
    EXPECT_NE(first, second);
    restartRandom();
    EXPECT_EQ(evaluate("rand(1)", ok), first);
    restartRandom();
    evaluate("rand(1)+x", ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(evaluate("rand(1)", ok), second) << "the failed formula drew the first value";
}

TEST(RandTest, ScalesUniformDrawsOfTheUnitInterval) {
    bool ok = false;
    double sum = 0, low = 1, high = -1;
    for (int i = 0; i < 2000; ++i) {
        TReal u = evaluate("rand(1)", ok);
        ASSERT_TRUE(ok);
        ASSERT_GE(u, 0);
        ASSERT_LT(u, 1);
        EXPECT_EQ(u, nearest(u));
        sum += u, low = std::min(low, u), high = std::max(high, u);
        TReal v = evaluate("rand(-1)", ok);
        ASSERT_GT(v, -1);
        ASSERT_LE(v, 0);
    }
    EXPECT_NEAR(sum / 2000, 0.5, 0.03);
    EXPECT_LT(low, 0.01);
    EXPECT_GT(high, 0.99);
}

} // namespace
} // namespace vorn
