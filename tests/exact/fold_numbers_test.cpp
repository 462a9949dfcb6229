// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/fold_numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "exact/real_to_fraction.h"
#include "exact/reduce_integer_pair.h"
#include "reader/reader.h"
#include "tree/node_store.h"
#include "tree/tree_format.h"

using namespace vorn;

namespace {

// Each formula is read, walked once by FoldNumbers and judged by both the tree and the reported
// count. The count does not tell whether the tree changed: x/0 becomes an error and 0.5 becomes
// 1/2 with 0 reported.
struct WalkCase {
    std::string formula;
    std::string tree; // after one walk
    int count;        // what that walk reports
    friend void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.formula; }
};

class OneFoldWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(OneFoldWalk, RewritesAndCountsAsExpected) {
    TCommand command;
    const WalkCase& c = GetParam();
    PNode root = ReadFormula(c.formula);
    ASSERT_NE(root, nullptr) << c.formula;
    EXPECT_EQ(FoldNumbers(command, root), c.count) << c.formula;
    EXPECT_EQ(TreeLine(root), c.tree) << c.formula;
    FreeTree(root);
}

// A sum may reach 1000000000, but 999999999+2 is one past it and becomes an error. 65536*65536 is
// 2^32, which would wrap to 0 in 32 bits, so the product must be checked in a wider range.
// (2+3)*(4-1) counts 5, 3 and 15 in one walk, as operands fold before their operator.
const WalkCase integerOperations[] = {
    {"2+3", "5", 1},
    {"7-10", "-3", 1},
    {"6*7", "42", 1},
    {"500000000+500000000", "1000000000", 1},
    {"999999999+2", "!", 1},
    {"-1000000000-1", "!", 1},
    {"50000*100000", "!", 1},
    {"65536*65536", "!", 1},
    {"(2+3)*(4-1)", "15", 3},
    {"x+(-3)*y", "-(x, *(3, y))", 1},
    {"x+y*(-3)", "-(x, *(y, 3))", 1},
};

INSTANTIATE_TEST_SUITE_P(IntegerOperations, OneFoldWalk, testing::ValuesIn(integerOperations));

// The rule for a zero on the left comes before plain subtraction: 0-5 gives *(-1, 5) here, and -5
// takes another walk.
const WalkCase neutralAndAbsorbingOperands[] = {
    {"0+x", "x", 1},
    {"x+0", "x", 1},
    {"x-0", "x", 1},
    {"0-x", "*(-1, x)", 1},
    {"0-5", "*(-1, 5)", 1},
    {"0*x", "0", 1},
    {"x*0", "0", 1},
    {"1*x", "x", 1},
    {"x*1", "x", 1},
    {"0/x", "0", 1},
    {"x/1", "x", 1},
    {"x^0", "1", 1},
    {"0^0", "1", 1},
    {"1^x", "1", 1},
    {"x^1", "x", 1},
    {"(a+b)*1", "+(a, b)", 1},
    {"0*(a+b)", "0", 1},
};

INSTANTIATE_TEST_SUITE_P(NeutralAndAbsorbingOperands, OneFoldWalk,
                         testing::ValuesIn(neutralAndAbsorbingOperands));

// A zero factor or a zero exponent wins over an error in the other operand. Dividing by a common
// factor counts, while only moving a sign up from the denominator may not: 6/4 reports 1, 3/(-4)
// reports 0.
const WalkCase quotients[] = {
    {"x/0", "!", 0},
    {"0/0", "!", 0},
    {"(2+3)/0", "!", 0},
    // the subtree's count is dropped
    {"(2+3)+1/0", "+(5, !)", 1},
    {"0*(1/0)", "0", 1},
    {"(1/0)^0", "1", 1},
    {"6/4", "/(3, 2)", 1},
    {"6/3", "/(2, 1)", 1},
    {"3/(-4)", "/(-3, 4)", 0},
    {"(-6)/(-4)", "/(3, 2)", 1},
    {"(x*6)/(y*4)", "/(*(x, 3), *(y, 2))", 1},
    {"6/(y*4)", "/(3, *(y, 2))", 1},
    {"(x*3)/(y*(-4))", "/(*(x, -3), *(y, 4))", 0},
    {"x/(-3)", "/(*(x, -1), 3)", 1},
    {"x/(y*(-3))", "/(*(x, -1), *(y, 3))", 1},
    {"x/y", "/(x, y)", 0},
};

INSTANTIATE_TEST_SUITE_P(Quotients, OneFoldWalk, testing::ValuesIn(quotients));

// A power too large to fold stays a power and is no error. The bound is stricter than for sums:
// 10^9 is left alone although 1000000000 is a valid sum. Powers of i go by the exponent modulo 4,
// so i^5 becomes i times 1.
const WalkCase powers[] = {
    {"2^10", "1024", 1},
    {"(-2)^3", "-8", 1},
    {"2^29", "536870912", 1},
    {"2^30", "^(2, 30)", 0},
    {"10^9", "^(10, 9)", 0},
    {"(-10)^8", "100000000", 1},
    {"2^(-1)", "^(2, -1)", 0},
    {"2^i", "^(2, i)", 0},
    {"(-1)^1000", "^(-1, 1000)", 0},
    {"i^2", "-1", 1},
    {"i^3", "*(i, -1)", 1},
    {"i^4", "1", 1},
    {"i^5", "*(i, 1)", 1},
    {"(2*i)^2", "-4", 1},
    {"(2*i)^3", "*(i, -8)", 1},
    {"(i+1)^2", "^(+(i, 1), 2)", 0},
    {"x^2", "^(x, 2)", 0},
};

INSTANTIATE_TEST_SUITE_P(Powers, OneFoldWalk, testing::ValuesIn(powers));

// A folded result is written as imaginary part times i, plus real part, even when a part is 0. For
// (4*i+3)/(2*i+1), multiplying by the conjugate 1-2*i gives 11-2*i over 5, hence -2/5 and 11/5.
const WalkCase gaussianIntegers[] = {
    {"i*i", "+(*(0, i), -1)", 1},
    {"(2+i)*(2-i)", "+(*(0, i), 5)", 1},
    {"2*i", "*(2, i)", 0},
    {"3*(2*i)", "*(3, *(2, i))", 0},
    {"(2*i+3)*2", "+(*(4, i), 6)", 1},
    {"1/i", "+(*(/(-1, 1), i), /(0, 1))", 1},
    {"(4*i+3)/(2*i+1)", "+(*(/(-2, 5), i), /(11, 5))", 1},
    {"(4*i+3)/2", "/(+(*(4, i), 3), 2)", 0},
    // Parts beyond 32 bits: the product is left alone.
    {"(100000*i+100000)*(100000*i+1)",
     "*(+(*(100000, i), 100000), "
     "+(*(100000, i), 1))",
     0},
};

INSTANTIATE_TEST_SUITE_P(GaussianIntegers, OneFoldWalk, testing::ValuesIn(gaussianIntegers));

// The fraction need only come close, not match the decimals: 3.14159 gives 76149/24239, shorter
// than 314159/100000.
const WalkCase realsToFractions[] = {
    {"0.5", "/(1, 2)", 0},
    {"0.25", "/(1, 4)", 0},
    {"0.1", "/(1, 10)", 0},
    {"0.3", "/(3, 10)", 0},
    {"1.5", "/(3, 2)", 0},
    {"3.14", "/(157, 50)", 0},
    {"12.34", "/(617, 50)", 0},
    {"-1.25", "/(-5, 4)", 0},
    {"3.14159", "/(76149, 24239)", 0},
    {"0.3333333333", "/(1, 3)", 0},
    {"123456.5", "/(246913, 2)", 0},
    // Convergents leave 32 bits before one comes within 1e-8:
    // an error at once, not a 0/0 that other passes would see.
    {"100000.1", "!", 0},
    {"x+99999.99999", "+(x, !)", 0},
    {"x+0.5", "+(x, /(1, 2))", 0},
};

INSTANTIATE_TEST_SUITE_P(RealsToFractions, OneFoldWalk, testing::ValuesIn(realsToFractions));

// The argument folds first, even under a name with no rule of its own such as f.
const WalkCase functionCalls[] = {
    {"rac(4)+1", "3", 2},
    {"rac(2+2)", "2", 2},
    {"f(2+2)", "f(4)", 1},
    {"rac(-4)", "!", 0},
};

INSTANTIATE_TEST_SUITE_P(FunctionCalls, OneFoldWalk, testing::ValuesIn(functionCalls));

struct RestCase {
    std::string formula;
    std::string tree;
    friend void PrintTo(const RestCase& c, std::ostream* os) { *os << c.formula; }
};

class FoldToRest : public testing::TestWithParam<RestCase> {};

TEST_P(FoldToRest, EndsInTheExpectedTree) {
    TCommand command;
    const RestCase& c = GetParam();
    PNode root = ReadFormula(c.formula);
    ASSERT_NE(root, nullptr) << c.formula;
    int walks = 0;
    // A walk that reports 0 ends the loop; the bound turns rules that keep undoing each other into
    // a failure instead of a hang.
    while (FoldNumbers(command, root) != 0)
        ASSERT_LT(++walks, 50) << "no rest for " << c.formula;
    EXPECT_EQ(TreeLine(root), c.tree) << c.formula;
    FreeTree(root);
}

// Here the leftovers of a single walk disappear: i*i first gives 0*i + -1, then the zero term
// drops out and -1 remains.
const RestCase formulas[] = {
    {"0-5", "-5"},
    {"6/3", "2"},
    {"i*i", "-1"},
    {"(2+i)*(2-i)", "5"},
    {"1/i", "*(-1, i)"},
    {"abs(3*i+4)", "5"},
    {"rad(180)", "pi"},
    {"(1+i)*(1+i)", "*(+(1, i), +(1, i))"},
    {"i^3*i", "1"},
    {"x*(2*3-6)+y", "y"},
};

INSTANTIATE_TEST_SUITE_P(Formulas, FoldToRest, testing::ValuesIn(formulas));

// The result is 1 when a common factor was divided out and 0 when at most the sign moved.
// INT32_MIN stays as it is, since its magnitude 2^31 does not fit in 32 bits.
TEST(ReduceIntegerPair, MovesTheSignAndDividesByTheGcdOfTheMagnitudes) {
    struct Case {
        std::int32_t num, den, expectedNum, expectedDen;
        int result;
    };
    const Case cases[] = {
        {6, 4, 3, 2, 1},
        {-6, 4, -3, 2, 1},
        {6, -4, -3, 2, 1},
        {3, -4, -3, 4, 0},
        {0, 5, 0, 1, 1},
        {INT32_MIN, 2, INT32_MIN, 2, 0},
    };
    for (const Case& c : cases) {
        PNode num = NewInteger(c.num), den = NewInteger(c.den);
        EXPECT_EQ(ReduceIntegerPair(num, den), c.result) << c.num << "/" << c.den;
        EXPECT_EQ(num->Value, c.expectedNum) << c.num << "/" << c.den;
        EXPECT_EQ(den->Value, c.expectedDen) << c.num << "/" << c.den;
        FreeNode(num);
        FreeNode(den);
    }
}

// 0/0 is the mark for failure, and 2147483647 already gets it, while 2147483646 still converts.
// Starting from 7 shows that both outputs are really written.
TEST(RealToFraction, GivesZeroOverZeroBeyondTheIntegerRange) {
    for (double x : {2147483647.0, -3e9, 1e30}) {
        std::int32_t num = 7, den = 7;
        RealToFraction(x, num, den);
        EXPECT_EQ(num, 0) << x;
        EXPECT_EQ(den, 0) << x;
    }
    std::int32_t num, den;
    RealToFraction(2147483646.0, num, den);
    EXPECT_EQ(num, 2147483646);
    EXPECT_EQ(den, 1);
    RealToFraction(1e-30, num, den);
    EXPECT_EQ(num, 0);
    EXPECT_EQ(den, 1);
}

TEST(FoldNumbers, TurnsAnUnreadableRealIntoAnError) {
    TCommand command;
    PNode root = NewReal(0.5);
    // The node keeps its value 0.5, so the error can come only from the text, which is what the
    // fold has to read.
    root->Text = "1.2.3";
    EXPECT_EQ(FoldNumbers(command, root), 0);
    EXPECT_EQ(TreeLine(root), "!");
    FreeTree(root);
}

} // namespace
