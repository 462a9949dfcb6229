// SPDX-License-Identifier: GPL-3.0-or-later
#include "approx/real_arithmetic.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tree/command.h"

namespace vorn {
namespace {

// The nearest real to x.
double nearest(long double x) {
    TReal r = 0;
    RoundToReal(x, r);
    return r;
}

// One call of a guarded two-operand operation, with the error code it must leave in the command
// and the unrounded result.
struct OperationCase {
    const char* name;
    TReal (*operation)(TCommand&, TReal, TReal);
    TReal a, b;
    std::int16_t code; // 0 when the operation succeeds
    long double exact; // the result before rounding to the real type (0 after most failures)
    friend void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.name; }
};

class GuardedOperationTest : public testing::TestWithParam<OperationCase> {};

TEST_P(GuardedOperationTest, GivesTheRoundedResultOrZeroWithItsCode) {
    const OperationCase& c = GetParam();
    TCommand command;
    TReal r = c.operation(command, c.a, c.b);
    EXPECT_EQ(command.RealError, c.code);
    // One comparison serves both outcomes: a failing row states the value left behind, 0 or, for a
    // failed logarithm inside a power, 1.
    EXPECT_EQ(r, nearest(c.exact));
    EXPECT_TRUE(std::isfinite(r));
}

// Rounded first, so that the mul row multiplies the same operand in long double as RealMul
// receives. It must stay above cases, which reads it during initialisation in order of
// declaration.
const TReal third = nearest(1.0L / 3);
const TReal big = 1e38; // the reader's text 1E+38 is not a real: take any nearby value

// In these rows code 1 comes from the logarithm of a negative base, 2 from a division by zero and
// 3 from an overflow; underflow gives 0 with no code. For (-1)^100 the logarithm fails and counts
// as 0, 100*0 is 0, and exp(0) leaves 1 with code 1.
const OperationCase cases[] = {
    {"add", RealAdd, 1, 2, 0, 3},
    {"addRounds", RealAdd, 1, 0x1p-45, 0, 1},
    {"addOverflows", RealAdd, big, big, 3, 0},
    {"subOverflows", RealSub, -big, big, 3, 0},
    {"sub", RealSub, 0.5, 2, 0, -1.5L},
    {"mul", RealMul, third, 3, 0, (long double)third * 3},
    {"mulUnderflowsToZero", RealMul, 1e-20, 1e-20, 0, 0},
    {"mulOverflows", RealMul, 1e20, 1e20, 3, 0},
    {"div", RealDiv, 1, 3, 0, 1.0L / 3},
    {"divByZero", RealDiv, 1, 0, 2, 0},
    {"zeroByZero", RealDiv, 0, 0, 2, 0},
    {"divOverflows", RealDiv, 1e30, 1e-30, 3, 0},
    {"powerByMultiplication", RealPower, -2, 3, 0, -8},
    {"negativePower", RealPower, 2, -2, 0, 0.25L},
    {"zeroToZero", RealPower, 0, 0, 0, 1},
    {"zeroToNegative", RealPower, 0, -1, 2, 0},
    // 10^39 overflows before its reciprocal is taken.
    {"powerOfTenBelowTheBottom", RealPower, 10, -39, 3, 0},
    {"twoToThe99IsExact", RealPower, 2, 99, 0, 0x1p99L},
    {"exactPowerOfThree", RealPower, 3, 19, 0, 1162261467},
    {"twoToThe130Overflows", RealPower, 2, 130, 3, 0},
    // ln of a non-positive base fails and goes on as 0: exp(0) is left behind.
    {"negativeBaseFractionalExponent", RealPower, -8, third, 1, 1},
    {"hugeExponent", RealPower, 2, 1e38, 3, 0},
    {"hugeNegativeExponent", RealPower, 2, -1e38, 0, 0},
    {"integralExponentOf100ByExpLn", RealPower, 1, 100, 0, 1},
    {"negativeBaseExponent100", RealPower, -1, 100, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, GuardedOperationTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<OperationCase>& info) {
                             // The row's name becomes part of the test name, so it must be unique
                             // and hold only letters, digits or underscores.
                             return info.param.name;
                         });

TEST(RealPowerTest, ReachesTheBottomOfTheRangeByMultiplication) {
    TCommand command;
    // 10^38 still fits the real type, so its reciprocal can be taken; one power further, 10^39
    // overflows.
    EXPECT_NEAR(RealPower(command, 10, -38), 1e-38, 1e-49);
    EXPECT_FALSE(TakeRealError(command));
}

TEST(RealPowerTest, TakesTheExpLnPathAtAndAbove100AndForFractions) {
    struct Row {
        TReal a, b;
    } rows[] = {
        {2, 0.5},
        {2, 100},
        {2, 120},
        {10, 37.5},
        {0.5, -100},
    };
    for (const Row& row : rows) {
        TCommand command;
        // The expected value repeats the steps exp(b*ln(a)) with the same guarded operations.
        // Exact equality below therefore shows which path RealPower took, since repeated
        // multiplication could round differently.
        TReal expected = RealExp(command, RealMul(command, row.b, RealLn(command, row.a)));
        EXPECT_EQ(RealPower(command, row.a, row.b), expected) << row.a << "^" << row.b;
        // Both computations share this command, so one check covers the errors of both.
        EXPECT_FALSE(TakeRealError(command));
        // The tolerance is wider than for single operations, because exp magnifies the rounding
        // error of its argument.
        EXPECT_NEAR(expected, std::pow(row.a, row.b), std::pow(row.a, row.b) * 1e-9);
    }
}

// The limits of RealExp lie at 127*ln 2, about 88.02969193, and -128*ln 2, about -88.72283911; the
// rows sit just on either side of each. Above the upper limit it fails with code 3, while below
// the lower one it gives 0 without an error.
TEST(RealLnExpTest, GuardTheirDomainAndRange) {
    struct Row {
        TReal (*operation)(TCommand&, TReal);
        TReal x;
        std::int16_t code;
        long double exact;
    } rows[] = {
        {RealLn, 1, 0, 0},
        {RealLn, 10, 0, std::log(10.0L)},
        {RealLn, 0, 1, 0},
        {RealLn, -1, 1, 0},
        {RealLn, RealMinPositive, 0, -128 * std::log(2.0L)},
        {RealExp, 1, 0, std::exp(1.0L)},
        {RealExp, 88.0296919, 0, std::exp(88.0296919L)},
        {RealExp, 88.02969195, 3, 0},
        {RealExp, 89, 3, 0},
        {RealExp, 1e38, 3, 0},
        {RealExp, -88.7228391, 0, std::exp(-88.7228391L)},
        {RealExp, -88.7228392, 0, 0},
        {RealExp, -89, 0, 0},
        {RealExp, -1e38, 0, 0},
    };
    for (const Row& row : rows) {
        TCommand command;
        TReal r = row.operation(command, row.x);
        EXPECT_EQ(command.RealError, row.code) << row.x;
        EXPECT_EQ(r, nearest(row.exact)) << row.x;
    }
}

// The integer part is cut toward zero, so -2.5 leaves -0.5 and not 0.5. At 1e30 the real type has
// no fractional digits left, hence 0.
TEST(RealFracTest, KeepsTheSignOfItsArgument) {
    EXPECT_EQ(RealFrac(-2.5), -0.5);
    EXPECT_EQ(RealFrac(2.25), 0.25);
    EXPECT_EQ(RealFrac(3), 0);
    EXPECT_EQ(RealFrac(1e30), 0);
}

TEST(TakeRealErrorTest, ReportsAFailureOnceAndTheLastCodeWins) {
    TCommand command;
    RealDiv(command, 1, 0);
    RealLn(command, -1);
    // The division set 2 and the logarithm then overwrote it with 1. Taking the error resets the
    // code, so the second call reports nothing.
    EXPECT_EQ(command.RealError, 1);
    EXPECT_TRUE(TakeRealError(command));
    EXPECT_EQ(command.RealError, 0);
    EXPECT_FALSE(TakeRealError(command));
}

} // namespace
} // namespace vorn
