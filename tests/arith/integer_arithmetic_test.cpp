// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/integer_arithmetic.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>

using namespace vorn;

namespace {

// Tests 32-bit integer routines for divisors, multiples, fractions, primes and squares. Tables of
// chosen rows fix the results at the edges: zero, negative numbers, INT32_MIN and values close to
// the upper limit. For smallest factors, primality and square parts, slow searches that try one
// candidate after another give a second answer to compare with over a run of small numbers. The
// routines that search for factors also take a TCommand, which each test creates for itself.
struct PairCase {
    std::int32_t a, b, expected;
    friend void PrintTo(const PairCase& c, std::ostream* os) { *os << c.a << ", " << c.b; }
};

class GcdCase : public testing::TestWithParam<PairCase> {};

TEST_P(GcdCase, WorksOnTheSignedValues) {
    const PairCase& c = GetParam();
    EXPECT_EQ(Gcd(c.a, c.b), c.expected) << c.a << ", " << c.b;
}

// The signs are those left by Euclid's algorithm with C++ remainders, which take the sign of the
// dividend. For (-6, 4), -6 % 4 is -2 and 4 % -2 is 0, so the result is -2; for (-4, 6) the
// remainders are -4, 2 and 0, so it is 2. INT32_MIN with -1 has its own rows because that
// remainder overflows in C++.
const PairCase gcdCases[] = {
    {12, 18, 6},
    {0, 5, 5},
    {5, 0, 5},
    {0, 0, 0},
    {-4, 6, 2},
    {-6, 4, -2},
    {-5, 0, -5},
    {INT32_MIN, -1, -1},
    {-1, INT32_MIN, -1},
    {INT32_MIN, 0, INT32_MIN},
    {INT32_MIN, INT32_MIN, INT32_MIN},
};

INSTANTIATE_TEST_SUITE_P(Table, GcdCase, testing::ValuesIn(gcdCases));

class LcmCase : public testing::TestWithParam<PairCase> {};

TEST_P(LcmCase, IsZeroForAZeroOperandOrAMultipleThatDoesNotFit) {
    const PairCase& c = GetParam();
    EXPECT_EQ(Lcm(c.a, c.b), c.expected) << c.a << ", " << c.b;
}

// A result of 0 has two meanings. 65536 and 65537 share no factor, so their multiple is
// 4295032832, too large for the type, while 2147483646 still fits by one. INT32_MIN gives 0 even
// with 1, since its magnitude is 2147483648.
const PairCase lcmCases[] = {
    {4, 6, 12},
    {0, 3, 0},
    {3, 0, 0},
    {2, 1073741823, 2147483646},
    {65536, 65537, 0},
    {12, -4, 12}, // a negative operand compares magnitudes, not 2147483647 div B
    {-6, 4, 12},
    {INT32_MAX, 1, INT32_MAX},
    {INT32_MIN, 1, 0},
    {INT32_MIN, -1, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, LcmCase, testing::ValuesIn(lcmCases));

struct FractionCase {
    std::int32_t num, den, expectedNum, expectedDen;
    friend void PrintTo(const FractionCase& c, std::ostream* os) { *os << c.num << "/" << c.den; }
};

class ReduceFractionCase : public testing::TestWithParam<FractionCase> {};

TEST_P(ReduceFractionCase, DividesByTheGcdAfterMakingTheDenominatorNonNegative) {
    const FractionCase& c = GetParam();
    std::int32_t num = c.num, den = c.den;
    ReduceFraction(num, den);
    EXPECT_EQ(num, c.expectedNum) << c.num << "/" << c.den;
    EXPECT_EQ(den, c.expectedDen) << c.num << "/" << c.den;
}

// The sign moves to the numerator first, then the signed gcd divides both: 180/-6 becomes -180/6,
// and 6 gives -30/1. A negative gcd can turn the denominator negative again: -6/4 has gcd -2 and
// ends as 3/-2. INT32_MIN as a denominator cannot change sign, so 2/INT32_MIN is only divided by
// 2.
const FractionCase reduceFractionCases[] = {
    {6, 4, 3, 2},
    {180, -6, -30, 1},
    {0, 5, 0, 1},
    {5, 0, 1, 0},
    {0, 0, 0, 0},
    {-6, 4, 3, -2},
    {2, INT32_MIN, 1, -1073741824},
    {INT32_MIN, -1, INT32_MIN, -1}, // its negation does not fit: left as it was
};

INSTANTIATE_TEST_SUITE_P(Table, ReduceFractionCase, testing::ValuesIn(reduceFractionCases));

struct SingleCase {
    std::int32_t n, expected;
    friend void PrintTo(const SingleCase& c, std::ostream* os) { *os << c.n; }
};

class SmallestPrimeFactorCase : public testing::TestWithParam<SingleCase> {};

TEST_P(SmallestPrimeFactorCase, FindsTheSmallestPrimeOrOne) {
    TCommand command;
    const SingleCase& c = GetParam();
    EXPECT_EQ(SmallestPrimeFactor(command, c.n), c.expected) << c.n;
}

// A prime gives itself, so 1 is the answer only for numbers below 2, even negative ones such as
// -8.
const SingleCase smallestPrimeFactorCases[] = {
    {0, 1},
    {1, 1},
    {-8, 1},
    {2, 2},
    {91, 7},
    {97, 97},
    {25, 5},
    {999999937, 999999937},
    {1000000000, 2},
    {INT32_MAX, INT32_MAX},
    {INT32_MIN, 1},
    {2147117569, 46337}, // 46337 squared
};

INSTANTIATE_TEST_SUITE_P(Table, SmallestPrimeFactorCase,
                         testing::ValuesIn(smallestPrimeFactorCases));

// Counting up from 2, the first divisor met must be prime, as a smaller factor of it would have
// been met earlier. The product d * d is an int32: keep n at or below 2147395600, 46340 squared,
// because 46341 squared overflows.
std::int32_t slowSmallestPrimeFactor(std::int32_t n) {
    if (n <= 1) return 1;
    for (std::int32_t d = 2; d * d <= n; ++d)
        if (n % d == 0) return d;
    return n;
}

TEST(SmallestPrimeFactor, AgreesWithTrialDivisionByEveryInteger) {
    TCommand command;
    for (std::int32_t n = -3; n < 5000; ++n)
        ASSERT_EQ(SmallestPrimeFactor(command, n), slowSmallestPrimeFactor(n)) << n;
}

bool slowIsPrime(std::uint32_t n) {
    if (n < 2) return false;
    // The divisor is 64 bits wide because n may be close to 2^32: for 4294967291 the loop ends at
    // d = 65536, whose square would wrap to 0 in 32 bits.
    for (std::uint64_t d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}

TEST(IsPrime, AgreesWithTrialDivisionOnSmallAndRandomNumbers) {
    for (std::uint32_t n = 0; n < 20000; ++n)
        ASSERT_EQ(IsPrime(n), slowIsPrime(n)) << n;
    std::mt19937 random(23);
    for (int k = 0; k < 3000; ++k) {
        // Setting the low bit keeps the samples odd, so none is wasted on an even number. The
        // fixed seed repeats the same samples on every run.
        const std::uint32_t n = random() | 1;
        ASSERT_EQ(IsPrime(n), slowIsPrime(n)) << n;
    }
}

TEST(IsPrime, RefusesPseudoprimesOfSomeBasesAndAcceptsTheLargestPrimes) {
    struct Row {
        std::uint32_t n;
        bool prime;
    };
    const Row rows[] = {
        {2047, false},       // strong pseudoprime to base 2
        {1373653, false},    // to bases 2 and 3
        {25326001, false},   // to bases 2, 3 and 5
        {3215031751, false}, // to bases 2, 3, 5 and 7
        {561, false},        // Carmichael numbers
        {41041, false},
        {321197185, false},
        {4294836225, false}, // 65535 squared
        {4294967295, false},
        {2147117569, false}, // 46337 squared
        {999999937, true},
        {2147483647, true},
        {4294967291, true}, // the largest 32-bit prime
        {61, true},
        {67, true},
        {4489, false}, // 67 squared, the first composite without a factor below 64
    };
    for (const Row& row : rows)
        EXPECT_EQ(IsPrime(row.n), row.prime) << row.n;
}

struct StartCase {
    std::int32_t n, start, expected;
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.n << " from " << c.start; }
};

class NextFactorCase : public testing::TestWithParam<StartCase> {};

TEST_P(NextFactorCase, ContinuesTheWheelFromItsStart) {
    TCommand command;
    const StartCase& c = GetParam();
    EXPECT_EQ(NextFactor(command, c.n, c.start), c.expected) << c.n << " from " << c.start;
}

// The search begins at the start value, so smaller factors are passed over: 35 from 7 gives 7, not
// 5, and 10 from 3 gives 5, not 2. With no divisor left to find, the answer is n itself, as for 3
// from 7.
const StartCase nextFactorCases[] = {
    {35, 7, 7},
    {49, 5, 7},
    {77, 5, 7},
    {121, 7, 11},
    {13, 5, 13},
    {5, 5, 5},
    {3, 7, 3},
    {9, 2, 3},
    {10, 3, 5},
    {INT32_MAX, INT32_MAX - 1, INT32_MAX}, // the candidates pass 2^31
    {15, 0, 3},
    {7, -5, 7}, // no candidate below 2
};

INSTANTIATE_TEST_SUITE_P(Table, NextFactorCase, testing::ValuesIn(nextFactorCases));

class SquarePartCase : public testing::TestWithParam<SingleCase> {};

TEST_P(SquarePartCase, FindsTheLargestSquareDivisor) {
    TCommand command;
    const SingleCase& c = GetParam();
    EXPECT_EQ(SquarePart(command, c.n), c.expected) << c.n;
}

// The expected value is the root, not the square: 72 is 6 squared times 2, so it gives 6. Numbers
// below 1 give 1.
const SingleCase squarePartCases[] = {
    {72, 6},
    {32, 4},
    {50, 5},
    {1000000000, 10000},
    {97, 1},
    {0, 1},
    {1, 1},
    {-8, 1},
    {INT32_MIN, 1},
    {INT32_MAX, 1},
    {2147395600, 46340},
    {2147117569, 46337},
    {4, 2},
    {1024, 32},
    {999999999, 9},
};

INSTANTIATE_TEST_SUITE_P(Table, SquarePartCase, testing::ValuesIn(squarePartCases));

std::int32_t slowSquarePart(std::int32_t n) {
    std::int32_t best = 1;
    // Unlike the factor search, this one must not stop at the first hit: 72 is divisible by the
    // squares of 2, 3 and 6, and the last one kept is the largest.
    for (std::int32_t s = 2; s * s <= n; ++s)
        if (n % (s * s) == 0) best = s;
    return best;
}

TEST(SquarePart, AgreesWithASearchOverEverySquare) {
    TCommand command;
    for (std::int32_t n = 1; n < 5000; ++n)
        ASSERT_EQ(SquarePart(command, n), slowSquarePart(n)) << n;
}

} // namespace
