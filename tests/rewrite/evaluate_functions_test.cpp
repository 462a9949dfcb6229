// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/evaluate_functions.h"

#include <gtest/gtest.h>

#include <string>

#include "approx/real_type.h"
#include "reader/reader.h"
#include "rewrite/exact_trig.h"
#include "tree/node_store.h"
#include "tree/tree_format.h"

using namespace vorn;

namespace {

// Formulas are parsed, handed to EvaluateFunctions, and checked for both the number of
// replacements and the resulting tree; the tables for roots, absolute values, integer functions,
// extrema and trigonometry share that one test body. The count matters beside the tree, since an
// error mark can appear with a count of 0 or 1. ReduceAngle is then tested alone on plain numbers.
struct CallCase {
    std::string formula;
    std::string tree; // after EvaluateFunctions
    int count;
    friend void PrintTo(const CallCase& c, std::ostream* os) { *os << c.formula; }
};

class ExactCallValue : public testing::TestWithParam<CallCase> {};

TEST_P(ExactCallValue, ReplacesTheCallByItsExactValue) {
    TCommand command;
    const CallCase& c = GetParam();
    PNode root = ReadFormula(c.formula);
    ASSERT_NE(root, nullptr) << c.formula;
    // The pass rewrites the tree under root, so the tree is printed after this call.
    EXPECT_EQ(EvaluateFunctions(command, root), c.count) << c.formula;
    EXPECT_EQ(TreeLine(root), c.tree) << c.formula;
    FreeTree(root);
}

// The largest square is taken out: 12 = 4*3 gives 2*rac(3), and 1000000000 = 10000^2*10. Nested
// calls are worked from the inside, rac(16) to 4 and then rac(4) to 2, which counts 2. A negative
// argument becomes an error without being counted.
const CallCase squareRoots[] = {
    {"rac(49)", "7", 1},
    {"rac(1)", "1", 1},
    {"rac(12)", "*(2, rac(3))", 1},
    {"rac(7)", "rac(7)", 0},
    {"rac(0)", "rac(0)", 0},
    {"rac(-4)", "!", 0},
    {"rac(1-2)", "!", 0},
    {"rac(x)", "rac(x)", 0},
    {"rac(1000000000)", "*(10000, rac(10))", 1},
    {"rac(rac(16))", "2", 2},
    {"rac(4;9)", "rac(4, 9)", 0},
};

INSTANTIATE_TEST_SUITE_P(SquareRoots, ExactCallValue, testing::ValuesIn(squareRoots));

// With i, the norm is put under a root: 3*i+4 gives 9+16 = 25, and rac(25) is not reduced further
// in this call. rac(2)-2 is about -0.59, so its tree is multiplied by -1.
const CallCase absoluteValues[] = {
    {"abs(-5)", "5", 1},
    {"abs(x)", "abs(x)", 0},
    {"abs(3*i+4)", "rac(25)", 1},
    {"abs(i-2)", "rac(5)", 1},
    {"abs(rac(2)-2)", "*(-1, -(rac(2), 2))", 1},
    {"abs(1/2)", "/(1, 2)", 1},
    // The norm leaves 32 bits: the call stays.
    {"abs(100000*i+1)", "abs(+(*(100000, i), 1))", 0},
};

INSTANTIATE_TEST_SUITE_P(AbsoluteValues, ExactCallValue, testing::ValuesIn(absoluteValues));

// 65536*65537 = 4295032832 exceeds 32 bits. 40000 and 30001 have no common factor, so their
// multiple is 1200040000: accepted as a final result, but above 1000000000 and therefore refused
// as a running value when a third argument follows.
const CallCase gcdAndLcm[] = {
    {"PGCD(12;18)", "6", 1},
    {"PPCM(4;6)", "12", 1},
    {"PGCD(7)", "7", 1},
    {"PGCD(12;x)", "PGCD(12, x)", 0},
    {"PPCM(0;5)", "0", 1},
    {"PGCD(-6;4)", "-2", 1},
    {"PPCM(12;-4)", "12", 1},
    {"PGCD(12;18;8)", "2", 1},
    // The multiple does not fit 32 bits: the call stays.
    {"PPCM(65536;65537)", "PPCM(65536, 65537)", 0},
    // The running value passes the integer limit before a further argument.
    {"PPCM(40000;30001;2)", "PPCM(40000, 30001, 2)", 0},
    {"PPCM(40000;30001)", "1200040000", 1},
};

INSTANTIATE_TEST_SUITE_P(GcdAndLcm, ExactCallValue, testing::ValuesIn(gcdAndLcm));

// Values decide the comparison, but the winning argument's own tree is returned, so on the tie
// between 1+2 and 3 the first stays as an uncomputed sum. One argument without a value, such as x,
// keeps the whole call.
const CallCase maxAndMin[] = {
    {"max(1;3;2)", "3", 1},
    {"max(1+2;3)", "+(1, 2)", 1},
    {"min(x,1)", "min(x, 1)", 0},
    {"min(2;1;3)", "1", 1},
    {"max(1/2;rac(2)/4)", "/(1, 2)", 1},
    {"max(rac(2);3/2)", "/(3, 2)", 1},
    {"max(pi)", "pi", 1},
};

INSTANTIATE_TEST_SUITE_P(MaxAndMin, ExactCallValue, testing::ValuesIn(maxAndMin));

// The degrees are reduced against 180, so 90 gives pi over 2. A negative angle carries its sign in
// the denominator, as -90 shows.
const CallCase radians[] = {
    {"rad(180)", "/(*(1, pi), 1)", 1},
    {"rad(90)", "/(*(1, pi), 2)", 1},
    {"rad(45)", "/(*(1, pi), 4)", 1},
    {"rad(-90)", "/(*(1, pi), -2)", 1},
    {"rad(x)", "/(*(x, pi), 180)", 1},
};

INSTANTIATE_TEST_SUITE_P(Radians, ExactCallValue, testing::ValuesIn(radians));

// A pole such as tan(pi/2) becomes an error and is counted, unlike the root of a negative number.
// 20*pi is about 62.8 and still below 64, while 22*pi is about 69.1 and stays. Function names are
// matched by case, so SIN(0) is left alone.
const CallCase trigonometry[] = {
    {"sin(pi/6)", "/(1, 2)", 1},
    {"cos(pi)", "-1", 1},
    {"tan(pi/4)", "1", 1},
    {"tan(pi/2)", "!", 1},
    {"tan(3*pi/2)", "!", 1},
    {"cos(-pi/3)", "/(1, 2)", 1},
    {"sin(pi)", "0", 1},
    {"sin(0)", "0", 1},
    {"cos(0)", "1", 1},
    {"tan(pi)", "0", 1},
    {"sin(-pi/2)", "-1", 1},
    {"cos(pi/4)", "/(rac(2), 2)", 1},
    {"cos(pi/6)", "/(rac(3), 2)", 1},
    {"cos(3*pi/4)", "/(*(-1, rac(2)), 2)", 1},
    {"cos(5*pi/6)", "/(*(-1, rac(3)), 2)", 1},
    {"cos(2*pi/3)", "/(-1, 2)", 1},
    {"tan(pi/6)", "/(rac(3), 3)", 1},
    {"tan(pi/3)", "rac(3)", 1},
    {"tan(-pi/4)", "-1", 1},
    {"tan(5*pi/6)", "/(*(-1, rac(3)), 3)", 1},
    {"tan(2*pi/3)", "*(-1, rac(3))", 1},
    {"cos(7*pi/3)", "/(1, 2)", 1},
    {"cos(1)", "cos(1)", 0},
    // Up to 64 the argument's real resolves the tolerance; beyond, it cannot.
    {"cos(20*pi)", "1", 1},
    {"sin(-39*pi/2)", "1", 1},
    {"cos(10^20)", "cos(^(10, 20))", 0},
    {"cos(50082700^3)", "cos(^(50082700, 3))", 0},
    {"tan(22*pi)", "tan(*(22, pi))", 0},
    {"sin(x)", "sin(x)", 0},
    {"Rac(4)", "Rac(4)", 0},
    {"SIN(0)", "SIN(0)", 0},
};

INSTANTIATE_TEST_SUITE_P(Trigonometry, ExactCallValue, testing::ValuesIn(trigonometry));

struct AngleCase {
    double x, expected;
    friend void PrintTo(const AngleCase& c, std::ostream* os) { *os << c.x; }
};

class ReduceAngle : public testing::TestWithParam<AngleCase> {};

TEST_P(ReduceAngle, BringsAnAngleIntoOneTurn) {
    TReal x = GetParam().x;
    // The qualifier is required: inside this test the bare name means the test class, not the
    // function.
    vorn::ReduceAngle(x);
    EXPECT_NEAR(x, GetParam().expected, 1e-11);
}

constexpr double TwoPi = 6.283185307179586;

// Zero maps to a full turn rather than to 0, so the range is open at 0 and closed at the top. -7
// needs two turns added, giving about 5.57; 20 loses three, giving about 1.15.
const AngleCase angles[] = {
    {0, TwoPi},
    {1, 1},
    {-1, TwoPi - 1},
    {7, 7 - TwoPi},
    {-7, 2 * TwoPi - 7},
    {20, 20 - 3 * TwoPi},
};

INSTANTIATE_TEST_SUITE_P(Angles, ReduceAngle, testing::ValuesIn(angles));

} // namespace
