// SPDX-License-Identifier: GPL-3.0-or-later
#include "approx/evaluate_real.h"

#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "approx/real_arithmetic.h"
#include "approx/real_functions.h"
#include "reader/reader.h"
#include "tree/command.h"
#include "tree/node_store.h"
#include "tree/tree_format.h"

namespace vorn {
namespace {

// Checks the numeric evaluation of formula trees, from parsed text to a value of the real type or
// a failure. The rows of operators and functions share one parameterised test, which also requires
// that no error code stays in the command and that the tree is unchanged. Further tests build by
// hand trees that the reader does not make. The random tests keep one command across calls, since
// the position in the sequence lives there.
constexpr long double pi = std::numbers::pi_v<long double>;

// Expected values go through the same rounding as results, so the two can be compared with
// EXPECT_EQ instead of a tolerance.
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
    // Ignored when ok is false; the failing rows put 0 here.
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
    // Starts at -1, not 0, so a successful evaluation that forgot to write its result would not
    // pass for a zero.
    TReal r = -1;
    TCommand command;
    bool ok = EvaluateReal(command, tree, r);
    EXPECT_EQ(ok, c.ok) << c.formula;
    EXPECT_EQ(command.RealError, 0);
    EXPECT_EQ(TreeLine(tree), before);
    // When the outcome differs from the expected one, the check above has already reported it and
    // r is not worth comparing.
    if (ok && c.ok) {
        EXPECT_TRUE(std::isfinite(r));
        // Rounding a second time changes nothing, so a difference here means the result kept more
        // precision than the real type holds.
        EXPECT_EQ(r, nearest(r)) << "a value of the real type";
        // A tolerance of 0 asks for the correctly rounded value. Otherwise it is scaled by the
        // expected value: 10^(-38) with 1e-11 may be off by 1e-49 at most.
        if (c.tolerance == 0)
            EXPECT_EQ(r, nearest(c.expected)) << c.formula;
        else
            EXPECT_NEAR(r,
                        static_cast<double>(c.expected),
                        std::fabs(static_cast<double>(c.expected)) * c.tolerance)
                << c.formula;
    }
    FreeTree(tree);
}

constexpr double close = 1e-11; // a few units in the real type's last place

// Overflow fails but underflow does not: 10^(-20)*10^(-20) gives 0 with success. 10^(-39) still
// fails, because 10^39 is computed first and overflows before its reciprocal is taken. A
// fractional exponent goes through the logarithm, so 2^0.5 is only close and (-8)^(1/3) fails on
// its negative base.
const EvalCase operators[] = {
    {"42", true, 42, 0},
    {"2.5", true, 2.5L, 0},
    {"0.1", true, 0.1L, 0},
    {"pi", true, RealPi, 0},
    {"e", true, RealE, 0},
    {"x", false, 0, 0},
    {"x+1", false, 0, 0},
    {"Pi", false, 0, 0},
    {"E", false, 0, 0},
    {"pi*2", true, 2.0L * RealPi, 0},
    {"-3", true, -3, 0},
    {"1-2.5", true, -1.5L, 0},
    {"1/3", true, 1.0L / 3, 0},
    {"1=1", false, 0, 0},
    {"1/0", false, 0, 0},
    {"0/0", false, 0, 0},
    {"2^0.5", true, std::sqrt(2.0L), close},
    {"(-8)^(1/3)", false, 0, 0},
    {"(-2)^3", true, -8, 0},
    {"2^(-2)", true, 0.25L, 0},
    {"0^0", true, 1, 0},
    {"0^(-1)", false, 0, 0},
    {"10^(-38)", true, 1e-38L, close},
    {"10^(-39)", false, 0, 0},
    {"2^130", false, 0, 0},
    {"2^99", true, 0x1p99L, 0},
    {"10^38+10^38", false, 0, 0},
    {"10^(-20)*10^(-20)", true, 0, 0},
    {"2^(10^38)", false, 0, 0},
    {"x=1/0", false, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Operators, EvaluateRealTest, testing::ValuesIn(operators));

// The mod rows fit a - b*round(a/b) with ties going to the even integer: 7/2 is 3.5, rounds to 4
// and leaves 7-8 = -1, while 5/2 is 2.5, rounds to 2 and leaves 1. The rounded quotient must fit a
// signed 32-bit integer, so -2^31 passes and 2^31 fails. In r(10^19,10^19) each square fits the
// real type, but their sum, 2*10^38, does not.
const EvalCase functions[] = {
    {"rac(4)", true, 2, 0},
    {"rac(2)", true, std::sqrt(2.0L), 0},
    {"rac(0)", true, 0, 0},
    {"rac(-1)", false, 0, 0},
    {"sin(1)", true, std::sin(1.0L), 0},
    {"cos(1)", true, std::cos(1.0L), 0},
    // pi is rounded to the real type, so sin(pi) is its rounding error.
    {"sin(pi)", true, std::sin(static_cast<long double>(RealPi)), close},
    {"sin(2^90)", true, std::sin(0x1p90L), 0},
    {"tan(1)", true, std::tan(1.0L), close},
    {"tan(pi/2)", true, std::tan(static_cast<long double>(RealHalfPi)), 1e-9},
    {"acos(0)", true, RealHalfPi, 0},
    {"acos(-1)", true, RealPi, 0},
    {"acos(1)", true, 0, 0},
    {"acos(0.5)", true, pi / 3, close},
    {"acos(-0.5)", true, 2 * pi / 3, close},
    {"acos(2)", false, 0, 0},
    {"acos(10^20)", false, 0, 0},
    {"asin(1)", true, RealHalfPi, 0},
    {"asin(-1)", true, -RealHalfPi, 0},
    {"asin(0.5)", true, pi / 6, close},
    {"asin(2)", false, 0, 0},
    {"asin(-2)", false, 0, 0},
    {"atan(1)", true, pi / 4, close},
    {"atan(10^30)", true, static_cast<long double>(RealHalfPi), close},
    {"cosh(1)", true, std::cosh(1.0L), close},
    {"sinh(-1)", true, std::sinh(-1.0L), close},
    {"tanh(0.5)", true, std::tanh(0.5L), close},
    {"cosh(88)", true, std::cosh(88.0L), close},
    {"cosh(89)", false, 0, 0},
    {"sinh(-89)", false, 0, 0},
    {"tanh(100)", false, 0, 0},
    {"ln(e)", true, 1, close},
    {"ln(0)", false, 0, 0},
    {"ln(-1)", false, 0, 0},
    {"log(100)", true, 2, close},
    {"log(0.001)", true, -3, close},
    {"log(0)", false, 0, 0},
    {"abs(-2.5)", true, 2.5L, 0},
    {"abs(3)", true, 3, 0},
    {"sign(-0.5)", true, -1, 0},
    {"sign(0)", true, 0, 0},
    {"sign(7)", true, 1, 0},
    {"max(1,2)", true, 2, 0},
    {"max(2;1)", true, 2, 0},
    {"min(1,2)", true, 1, 0},
    {"min(-1,-2)", true, -2, 0},
    {"atan2(1,1)", true, pi / 4, close},
    // No quadrant correction: the first argument divides the second.
    {"atan2(-1,1)", true, -pi / 4, close},
    {"atan2(2,-2)", true, -pi / 4, close},
    {"atan2(0,-5)", true, RealHalfPi, 0},
    {"atan2(1,0)", true, 0, 0},
    {"mod(7,2)", true, -1, 0},
    {"mod(5,2)", true, 1, 0},
    {"mod(-7,2)", true, 1, 0},
    {"mod(7,0)", true, 7, 0},
    {"mod(5.5,2)", true, -0.5L, 0},
    {"mod(10^10,3)", false, 0, 0},
    {"mod(10^38,10^(-38))", false, 0, 0},
    {"mod(2^31-0.75,1)", true, 0.25L, 0},
    {"mod(-2^31,1)", true, 0, 0},
    {"mod(2^31,1)", false, 0, 0},
    {"r(3,4)", true, 5, 0},
    {"r(10^20,1)", false, 0, 0},
    {"r(10^19,10^19)", false, 0, 0},
    // Names outside the tables, other capitals, other argument counts.
    {"exp(1)", false, 0, 0},
    {"sqrt(4)", false, 0, 0},
    {"Sin(1)", false, 0, 0},
    {"PGCD(4,6)", false, 0, 0},
    {"sin(1,2)", false, 0, 0},
    {"max(1)", false, 0, 0},
    {"max(1,2,3)", false, 0, 0},
    {"rac(x)", false, 0, 0},
    {"max(x,1)", false, 0, 0},
    {"max(1,x)", false, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Functions, EvaluateRealTest, testing::ValuesIn(functions));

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
             // The kind is set by hand on a new node to get a tree that holds an error.
             n->Kind = nkError;
             return n;
         }(),
         false,
         0},
        {[] {
             PNode n = NewNode();
             n->Kind = nkText;
             return n;
         }(),
         false,
         0},
    };
    for (const Row& row : rows) {
        TReal r = -1;
        TCommand command;
        EXPECT_EQ(EvaluateReal(command, row.node, r), row.ok) << TreeLine(row.node);
        if (row.ok) {
            EXPECT_EQ(r, row.expected) << TreeLine(row.node);
        }
        EXPECT_EQ(command.RealError, 0);
        // All the trees are built with the array, before the loop, and each is freed after its own
        // checks. The checks are EXPECT, not ASSERT, so a failing row does not return early and
        // leave the later trees unfreed.
        FreeTree(row.node);
    }
}

TEST(EvaluateRealTest, FailsOnAnApproximation) {
    // Both sides have a value on their own, so the failure comes from the nkApprox node itself.
    // This is why a formula already approximated cannot be approximated again.
    PNode tree = JoinNodes(NewName("pi"), nkApprox, NewReal(RealPi));
    TReal r = 0;
    TCommand command;
    EXPECT_FALSE(EvaluateReal(command, tree, r));
    FreeTree(tree);
}

// The command comes from the caller because it carries the random sequence from one call to the
// next; a new one here would lose the position. The tree is freed on success and on failure alike.
TReal evaluate(TCommand& command, const char* formula, bool& ok) {
    PNode tree = ReadFormula(formula);
    TReal r = 0;
    ok = EvaluateReal(command, tree, r);
    FreeTree(tree);
    return r;
}

TEST(RandTest, RepeatsItsSequenceFromTheStartAndAdvancesOnFailure) {
    bool ok = false;
    TCommand command;
    // An arbitrary state before the first restart. The later restarts begin from whatever the
    // draws left, and must still lead back to the same first value.
    command.RandomState = 7;
    restartRandom(command);
    TReal first = evaluate(command, "rand(1)", ok);
    ASSERT_TRUE(ok);
    TReal second = evaluate(command, "rand(1)", ok);
    EXPECT_NE(first, second);
    restartRandom(command);
    EXPECT_EQ(evaluate(command, "rand(1)", ok), first);
    restartRandom(command);
    // rand(1) is the left operand and is drawn before x fails, so the next successful call must
    // give the second value, not the first.
    evaluate(command, "rand(1)+x", ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(evaluate(command, "rand(1)", ok), second)
        << "the failed formula drew the first value";
}

TEST(RandTest, ScalesUniformDrawsOfTheUnitInterval) {
    bool ok = false;
    TCommand command;
    // low and high start at the far ends of the range, so the first draw, at least 0 and below 1,
    // replaces both.
    double sum = 0, low = 1, high = -1;
    for (int i = 0; i < 2000; ++i) {
        TReal u = evaluate(command, "rand(1)", ok);
        ASSERT_TRUE(ok);
        ASSERT_GE(u, 0);
        ASSERT_LT(u, 1);
        EXPECT_EQ(u, nearest(u));
        sum += u, low = std::min(low, u), high = std::max(high, u);
        TReal v = evaluate(command, "rand(-1)", ok);
        // Scaling by -1 mirrors the interval: 0 stays possible and -1 is excluded.
        ASSERT_GT(v, -1);
        ASSERT_LE(v, 0);
    }
    // The mean of 2000 uniform draws has a standard deviation of about 0.0065, so 0.03 leaves more
    // than four of them. The next two checks require draws near both ends, which a generator stuck
    // in part of the interval would miss.
    EXPECT_NEAR(sum / 2000, 0.5, 0.03);
    EXPECT_LT(low, 0.01);
    EXPECT_GT(high, 0.99);
}

} // namespace
} // namespace vorn
