// SPDX-License-Identifier: GPL-3.0-or-later
#include "approx/real_type.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace vorn {
namespace {

struct RoundingCase {
    long double input;
    bool ok;
    double expected;
    friend void PrintTo(const RoundingCase& c, std::ostream* os) {
        *os << std::hexfloat << c.input;
    }
};

class RoundToRealTest : public testing::TestWithParam<RoundingCase> {};

TEST_P(RoundToRealTest, RoundsToFortyBitsWithinTheRange) {
    const RoundingCase& c = GetParam();
    TReal r = -1;
    EXPECT_EQ(RoundToReal(c.input, r), c.ok);
    EXPECT_EQ(r, c.expected);
    EXPECT_FALSE(std::signbit(r) && r == 0) << "no negative zero";
    TReal negated = -1;
    EXPECT_EQ(RoundToReal(-c.input, negated), c.ok);
    EXPECT_EQ(negated, -c.expected);
}

constexpr long double ulpOfOne = 0x1p-39L; // spacing of the reals just above 1

const RoundingCase roundToRealTestCases[] = {
    {1, true, 1},
    {0, true, 0},
    {1 + ulpOfOne, true, 1 + 0x1p-39},
    // Ties go to the even significand; anything past a tie goes up.
    {1 + ulpOfOne / 2, true, 1},
    {1 + 3 * ulpOfOne / 2, true, 1 + 0x1p-38},
    {1 + ulpOfOne / 2 + 0x1p-62L, true, 1 + 0x1p-39},
    {1 + ulpOfOne / 2 - 0x1p-62L, true, 1},
    // A carry out of the significand moves to the next binade.
    {2 - 0x1p-41L, true, 2},
    // The largest real, and what rounds beyond it.
    {0x1p127L - 0x1p87L, true, RealLargest},
    {0x1p127L - 0x1p86L - 0x1p70L, true, RealLargest},
    {0x1p127L - 0x1p86L, false, 0},
    {0x1p127L, false, 0},
    {1e300L, false, 0},
    // The smallest positive real; below it everything is 0, without error.
    {0x1p-128L, true, RealMinPositive},
    {0x1p-128L * (1 + ulpOfOne), true, 0x1p-128 * (1 + 0x1p-39)},
    {0x1p-129L, true, 0},
    {1e-300L, true, 0},
    {std::numeric_limits<long double>::denorm_min(), true, 0},
    {std::numeric_limits<long double>::infinity(), false, 0},
    {std::numeric_limits<long double>::quiet_NaN(), false, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, RoundToRealTest, testing::ValuesIn(roundToRealTestCases));

TEST(RealLimitsTest, MatchTheFortyBitFormat) {
    EXPECT_EQ(RealLargest, std::ldexp(2 - std::ldexp(1, -39), 126));
    EXPECT_EQ(RealMinPositive, std::ldexp(1, -128));
}

struct TextCase {
    const char* text;
    bool ok;
    long double exact; // the decimal's value, rounded to the real type by the test
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.text; }
};

// The nearest real to a decimal given as a long double that is itself within
// far less than a real's half-spacing of the decimal.
double nearest(long double exact) {
    TReal r = 0;
    RoundToReal(exact, r);
    return r;
}

class TextToRealTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextToRealTest, ReadsReaderNumbers) {
    const TextCase& c = GetParam();
    TReal r = -1;
    EXPECT_EQ(TextToReal(c.text, r), c.ok) << c.text;
    EXPECT_EQ(r, c.ok ? nearest(c.exact) : 0) << c.text;
}

const TextCase textToRealTestCases[] = {
    {"0", true, 0},
    {"0.000", true, 0},
    {"2.5", true, 2.5L},
    {".5", true, 0.5L},
    {"7.", true, 7},
    {"3.14159265", true, 3.14159265L},
    {"0.1", true, 0.1L},
    {"000123.4500", true, 123.45L},
    {"1234567890123456789012345", true, 1234567890123456789012345.0L},
    {"0.00000000000000000000000000000000000001", true, 1e-38L},
    {"170141183460469231731687303715884105727", false, 0},
    {"", false, 0},
    {".", false, 0},
    {"1.2.3", false, 0},
    {"-1", false, 0},
    {"1e5", false, 0},
    {"12a", false, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, TextToRealTest, testing::ValuesIn(textToRealTestCases));

// Decimals lying exactly on, or a hair off, the midpoint between two reals:
// only a correctly rounded conversion gets all three right.
TEST(TextToRealTest, DecimalsNearATieRoundCorrectly) {
    // 1 + 2^-40 is the midpoint between 1 and the next real; its decimal
    // expansion has 40 digits after the point.
    const char* tie = "1.0000000000009094947017729282379150390625";
    const char* above = "1.00000000000090949470177292823791503906251";
    const char* below = "1.00000000000090949470177292823791503906249";
    // Above 2^40 the reals are 2 apart: odd integers are midpoints.
    struct Row {
        const char* text;
        double expected;
    } rows[] = {
        {tie, 1.0},
        {above, 1 + 0x1p-39},
        {below, 1.0},
        {"1099511627777", 0x1p40},
        {"1099511627779", 0x1p40 + 4},
        {"1099511627777.0", 0x1p40},
        {"1099511627777.00001", 0x1p40 + 2},
        {"1099511627776.99999", 0x1p40},
        {"1099511627779.00", 0x1p40 + 4},
        {"1099511627778.99999", 0x1p40 + 2},
    };
    for (const Row& row : rows) {
        TReal r = 0;
        EXPECT_TRUE(TextToReal(row.text, r)) << row.text;
        EXPECT_EQ(r, row.expected) << row.text;
    }
}

TEST(RealNodeTextToRealTest, ReadsTheStoreTexts) {
    struct Row {
        const char* text;
        bool ok;
        long double exact;
    } rows[] = {
        {"3.14159265", true, 3.14159265L},
        {"-0.50000000", true, -0.5L},
        {"123456789.50000", true, 123456789.5L},
        {"1.7014118E+38", true, 1.7014118e38L},
        // The largest real written with ten digits lies a hair above it.
        {"1.701411835E+38", true, RealLargest},
        {"-1.701411835E+38", true, -RealLargest},
        {"1.701411836E+38", false, 0},
        {"-1.00000000E+14", true, -1e14L},
        {"2.5E-3", true, 0.0025L},
        {"1.8E+38", false, 0},
        {"1E+99999999", false, 0},
        {"1E-99999999", true, 0},
        {"ERREUR", false, 0},
        {"-", false, 0},
        {"1E", false, 0},
        {"1E+", false, 0},
        {"--1", false, 0},
        {"1.5E+2x", false, 0},
    };
    for (const Row& row : rows) {
        TReal r = -1;
        EXPECT_EQ(RealNodeTextToReal(row.text, r), row.ok) << row.text;
        EXPECT_EQ(r, row.ok ? nearest(row.exact) : 0) << row.text;
    }
}

} // namespace
} // namespace vorn
