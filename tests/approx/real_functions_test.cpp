// SPDX-License-Identifier: GPL-3.0-or-later
#include "approx/real_functions.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "approx/apply_real_function.h"
#include "approx/real_arithmetic.h"
#include "tests/support/print_function.h"
#include "tree/command.h"
#include "tree/node_store.h"

namespace vorn {
namespace {

TEST(RealConstantsTest, AreTheNearestReals) {
    TReal r = 0;
    ASSERT_TRUE(RoundToReal(std::numbers::pi_v<long double>, r));
    EXPECT_EQ(RealPi, r);
    ASSERT_TRUE(RoundToReal(std::numbers::pi_v<long double> / 2, r));
    EXPECT_EQ(RealHalfPi, r);
    ASSERT_TRUE(RoundToReal(std::numbers::e_v<long double>, r));
    EXPECT_EQ(RealE, r);
}

// A failed step gives 0 and the composite function goes on with it; the code
// left is the last one set.
TEST(CompositeFunctionTest, GoesOnWithTheZeroOfAFailedStep) {
    struct Step {
        const char* what;
        TReal (*run)();
        std::int16_t code;
        TReal expected;
    } steps[] = {
        {"asin(2)", [] { return RealArcSin(2); }, 2, 0},
        {"acos(-2)", [] { return RealArcCos(-2); }, 1, RealPi},
        {"tanh(100)", [] { return RealTanh(100); }, 2, 0},
        {"r(1e20, 1)", [] { return RealRadius(1e20, 1); }, 3, 1},
        {"mod(1e10, 3)", [] { return RealMod(1e10, 3); }, 1, 1e10},
        {"sqr(1.3043817826e19)", [] { return RealSqr(1.3043817826e19); }, 3, 0},
        {"round(-2147483648.5)", [] { return RealRound(-2147483648.5); }, 0, -2147483648.0},
        {"round(2147483647.5)", [] { return RealRound(2147483647.5); }, 1, 0},
        {"round(-0.5)", [] { return RealRound(-0.5); }, 0, 0},
    };
    for (const Step& step : steps) {
        TakeRealError();
        EXPECT_EQ(step.run(), step.expected) << step.what;
        EXPECT_EQ(ServedCommand().RealError, step.code) << step.what;
    }
    TakeRealError();
}

TEST(ApplyRealFunctionTest, WritesThePartialResultOfAFailureAndTakesTheError) {
    PNode call = NewFunction("acos", NewInteger(-2));
    TReal r = 0;
    EXPECT_FALSE(ApplyRealFunction1(call, -2, r));
    EXPECT_EQ(r, RealPi);
    EXPECT_EQ(ServedCommand().RealError, 0);
    FreeTree(call);
}

TEST(ApplyRealFunctionTest, LeavesTheResultAloneForAnUnknownName) {
    PNode call = NewFunction("sin", NewInteger(1));
    call->Text = "SIN";
    TReal r = 42;
    EXPECT_FALSE(ApplyRealFunction1(call, 1, r));
    EXPECT_FALSE(ApplyRealFunction2(call, 1, 2, r));
    EXPECT_EQ(r, 42);
    FreeTree(call);
}

// The real column of the function table: a row marked real gives a value for
// a call of one or of two arguments, and no other row gives one.
class RealColumn : public testing::TestWithParam<TFunction> {};

TEST_P(RealColumn, GivesAValueExactlyForTheRowsMarkedReal) {
    PNode call = NewFunction(GetParam().name, NewInteger(1));
    TakeRealError(); // an earlier test may have left a status
    TReal r = 0;
    bool valued = ApplyRealFunction1(call, 0.5, r) || ApplyRealFunction2(call, 0.5, 0.25, r);
    EXPECT_EQ(valued, GetParam().real) << GetParam().name;
    FreeTree(call);
}

INSTANTIATE_TEST_SUITE_P(Rows, RealColumn, testing::ValuesIn(FunctionTable));

} // namespace
} // namespace vorn
