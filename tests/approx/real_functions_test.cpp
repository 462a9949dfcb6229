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

// Checks the constants, the composite functions and the lookup of a function by its name in a call
// node. The composite functions are run directly to see the code and value a failed step leaves,
// whereas ApplyRealFunction1 and ApplyRealFunction2 turn that code into a false return and clear
// it. The last test runs over FunctionTable itself, so a new row is covered without a change here.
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
    // In r(1e20, 1) the square of 1e20 overflows and counts as 0, so the root of 0+1 gives 1 with
    // code 3. In mod(1e10, 3) the quotient is too large to round and counts as 0, so 1e10 - 3*0
    // returns the first argument.
    struct Step {
        const char* what;
        TReal (*run)(TCommand&);
        std::int16_t code;
        TReal expected;
    } steps[] = {
        {"asin(2)", [](TCommand& c) { return RealArcSin(c, 2); }, 2, 0},
        {"acos(-2)", [](TCommand& c) { return RealArcCos(c, -2); }, 1, RealPi},
        {"tanh(100)", [](TCommand& c) { return RealTanh(c, 100); }, 2, 0},
        {"r(1e20, 1)", [](TCommand& c) { return RealRadius(c, 1e20, 1); }, 3, 1},
        {"mod(1e10, 3)", [](TCommand& c) { return RealMod(c, 1e10, 3); }, 1, 1e10},
        {"sqr(1.3043817826e19)", [](TCommand& c) { return RealSqr(c, 1.3043817826e19); }, 3, 0},
        {"round(-2147483648.5)",
         [](TCommand& c) { return RealRound(c, -2147483648.5); },
         0,
         -2147483648.0},
        {"round(2147483647.5)", [](TCommand& c) { return RealRound(c, 2147483647.5); }, 1, 0},
        {"round(-0.5)", [](TCommand& c) { return RealRound(c, -0.5); }, 0, 0},
    };
    for (const Step& step : steps) {
        // A new command for each step, so a code left by one row cannot be taken for the next
        // row's.
        TCommand command;
        EXPECT_EQ(step.run(command), step.expected) << step.what;
        EXPECT_EQ(command.RealError, step.code) << step.what;
    }
}

TEST(ApplyRealFunctionTest, WritesThePartialResultOfAFailureAndTakesTheError) {
    PNode call = NewFunction("acos", NewInteger(-2));
    TReal r = 0;
    TCommand command;
    EXPECT_FALSE(ApplyRealFunction1(command, call, -2, r));
    // The result is written even though the call returns false, so a caller must go by the return
    // value and not by r.
    EXPECT_EQ(r, RealPi);
    EXPECT_EQ(command.RealError, 0);
    FreeTree(call);
}

TEST(ApplyRealFunctionTest, LeavesTheResultAloneForAnUnknownName) {
    PNode call = NewFunction("sin", NewInteger(1));
    // The name is replaced after the node is built; only the capitals differ from a known
    // function, and they are enough to make it unknown.
    call->Text = "SIN";
    TReal r = 42;
    TCommand command;
    EXPECT_FALSE(ApplyRealFunction1(command, call, 1, r));
    EXPECT_FALSE(ApplyRealFunction2(command, call, 1, 2, r));
    EXPECT_EQ(r, 42);
    FreeTree(call);
}

// The real column of the function table: a row marked real gives a value for
// a call of one or of two arguments, and no other row gives one.
class RealColumn : public testing::TestWithParam<TFunction> {};

TEST_P(RealColumn, GivesAValueExactlyForTheRowsMarkedReal) {
    PNode call = NewFunction(GetParam().name, NewInteger(1));
    TCommand command;
    TReal r = 0;
    // The two-argument form is tried only when the first gives nothing. The arguments 0.5 and 0.25
    // suit functions with a limited domain such as ln and acos, where a domain error would look
    // like a row not marked real.
    bool valued = ApplyRealFunction1(command, call, 0.5, r) ||
                  ApplyRealFunction2(command, call, 0.5, 0.25, r);
    EXPECT_EQ(valued, GetParam().real) << GetParam().name;
    FreeTree(call);
}

INSTANTIATE_TEST_SUITE_P(Rows, RealColumn, testing::ValuesIn(FunctionTable));

} // namespace
} // namespace vorn
