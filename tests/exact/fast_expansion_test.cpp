// SPDX-License-Identifier: GPL-3.0-or-later
// The shortcuts for large expansions give the passes' results byte for byte
// wherever the stepwise schedule finishes, and the true expansion where it
// does not.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "exact/exact_calculation.h"
#include "rewrite/expand_polynomial.h"
#include "rewrite/sort_operands.h"
#include "tests/support/random_formulas.h"
#include "tests/support/schedule_results.h"
#include "tree/command.h"
#include "tree/node_store.h"

namespace vorn::testing {
namespace {

// The shortcuts taken on every polynomial and every chain, however small,
// while it lives.
class EveryExpansion {
  private:
    TCommand command_{.Schedule = {.ExpansionThreshold = 0, .LongChain = 2}};
    CommandScope scope_{command_};
};

// Returns false once the stepwise schedule no longer finishes.
bool expectSameResult(const std::string& formula, std::uint64_t work = 5'000'000) {
    const std::string stepwise = ExactResult(formula, true, work);
    if (stepwise.empty()) return false;
    EXPECT_EQ(ExactResult(formula, false), stepwise) << formula;
    return true;
}

// Random polynomials in the shape of large expansions, where the shortcut
// applies; and any polynomials, where it must apply or decline.
std::string anyPolynomial(std::mt19937& random, int depth) {
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    if (depth == 0 || pick(3) == 0) {
        static const char* const leaves[] = {
            "a", "b", "x", "y", "2", "3", "(-1)", "(-2)", "0", "1", "e", "pi", "i"};
        return leaves[pick(13)];
    }
    static const char* const ops[] = {"+", "-", "*", "^"};
    const char* op = ops[pick(4)];
    std::string left = anyPolynomial(random, depth - 1);
    std::string right = *op == '^' ? std::to_string(2 + pick(4)) : anyPolynomial(random, depth - 1);
    return "(" + left + op + right + ")";
}

TEST(FastExpansion, RandomPolynomialsGiveThePassesResults) {
    EveryExpansion every;
    RandomExpansions expansions(16);
    for (int k = 0; k < 500; ++k)
        expectSameResult(expansions.next(), 500'000);
    std::mt19937 random(16);
    for (int k = 0; k < 500; ++k)
        expectSameResult(anyPolynomial(random, 4), 500'000);
}

TEST(FastExpansion, PolynomialsInsideOtherFormulasGiveThePassesResults) {
    EveryExpansion every;
    RandomFormulas formulas(23);
    for (int k = 0; k < 1500; ++k)
        expectSameResult(formulas.next(4), 500'000);
    RandomExpansions expansions(23);
    const char* const contexts[] = {"(%)/2",
                                    "3*(%)/7",
                                    "rac(2)*(%)",
                                    "(%)/(x^2+1)",
                                    "1/(%+1)",
                                    "cos(%)+x",
                                    "(%)*i-rac(3)",
                                    "rac(%)",
                                    "abs(%)",
                                    "(%)^(1/2)",
                                    "2^(%)",
                                    "x/(%)^2",
                                    "((%)^3)^(1/3)",
                                    "(%)/rac(x)",
                                    "(-2)*rac(5)*(%)/3",
                                    "(%)*rac(7)*4",
                                    "-(%)/9",
                                    "rac(12)*(%)"};
    for (int k = 0; k < 1400; ++k) {
        std::string f = contexts[k % std::size(contexts)];
        f.replace(f.find('%'), 1, expansions.next());
        expectSameResult(f, 500'000);
    }
}

// Powers of sums of quotients of a few names, in every sign and overlap.
std::string laurentPower(std::mt19937& random) {
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    static const char* const names[] = {"a", "b", "c", "x"};
    auto product = [&] {
        std::string p = names[pick(4)];
        if (pick(3) == 0) p += std::string("*") + names[pick(4)];
        return p;
    };
    std::string sum;
    for (int k = 2 + pick(3); k > 0; --k) {
        sum += sum.empty() ? "" : (pick(2) == 0 ? "+" : "-");
        sum += pick(4) == 0 ? product() : product() + "/(" + product() + ")";
    }
    return "(" + sum + ")^" + std::to_string(2 + pick(5));
}

TEST(FastExpansion, PowersOfSumsOfQuotientsGiveThePassesResults) {
    EveryExpansion every;
    std::mt19937 random(41);
    for (int k = 0; k < 400; ++k)
        expectSameResult(laurentPower(random), 2'000'000);
}

// An expansion inside a product of calls is left in the display form: in
// the normal form, (-1)*x inside ln(x-@x) compared otherwise with x.
TEST(FastExpansion, PolynomialInsideACallLeavesTheProductInThePassesOrder) {
    EveryExpansion every;
    expectSameResult("-x*l(n8)*ln(x-@x)+S4");
}

// Polynomials the shortcut leaves to the passes, which reach another result
// than multiplying them out first would give, and polynomials whose
// expansion the schedule follows with the passes' own normalisation.
class LeftToThePasses : public ::testing::TestWithParam<const char*> {};

const char* const LeftToThePassesCases[] = {
    // In a product or quotient beside a power of the same base, or of one
    // the passes make the same: they gather the powers first.
    "(a+c)^10/(a+c)^3",
    "(a+2+c)^310*(a+2+c)^3",
    "(a+c)^5/(a+c)^6",
    "(a+c)^4/(a+c)^110",
    "(a+c)^110/((c+a)^5*x)",
    "((a+c)^5*x)/(a+c)",
    "(1+a)^5*(a+1)^110",
    "(a+c)^5*(a+c+x/x-1)^110",
    "22/.R/./22/.R/./10/.R/(..a+2+c)^310/.R/(..a+2+c)^3",
    "1/(((2+a)*(c+1)*(d+1)*(e+1)*(f+1)*b)*((b+x)/b))",
    // In a sum beside terms on which the term order is not total (calls,
    // quoted names, powers to a name: e(0) before i(/), i(/) before x, x
    // before e(0)): the passes' order depends on the order they meet the
    // terms in.
    "(1+i)^8++St9exception++(m2-?)^d3*99-M",
    "(1+i)^8+S+(m-?)^d*99-M",
    "(x+1)^5-i(/)+e(0)+x",
    "a+c(1)+f(()+c)^6)",
    // In a product beside two such factors, sorted with the names of every
    // product of the expansion.
    "(\xec+a)^5*\xe6(%)*d(\xec)",
    // Beside a quotient with two such factors in its denominator, by which
    // the passes multiply every product of it to bring the sum to one
    // denominator.
    "n/c(i)/2/.(1)/t+(=-i+c)^3",
    // Where the passes multiply nothing out: they sort the chains around it
    // before the sum in it.
    "cos(y+b+c+d+f+g+h+j+k+l+m+n+o+p+q+r)+x",
    // Without a power, in a call beside a term: the passes, with nothing to
    // collect, sort the chain with the call's argument unsorted.
    "f((2+b)*(t+1)*(u+1)*(v+1))*l",
    // In a product whose integers, multiplied into the expanded coefficients,
    // pass the integer limit (ERREUR): the passes collect those coefficients
    // from products within it.
    "2102/.R/./22/.R/./10/2/.R/./22/.R/./102/.R/./22/.R/./10/.R/(..a+2+c)^3",
    "sin(x)*108609600*(a+2+c)^3",
    // Beside a product whose order a second sort changes (f(x-b) compares
    // with z by the first term of x-b: x before the sort of the sums, -b
    // after it): the passes collect the products of (1+i)^4 and sort every
    // chain again.
    "(1+i)^4+a+f(x-b)*z",
    // Beside an integer power of a quotient with an integer, which the
    // passes split into a power of that integer, beyond the limit, that takes
    // in the integers of each product before they collect them.
    "2/(2/t)^310/(u+2+c)^3",
    // In a product with 0, which the passes fold to 0 before they multiply
    // it out, and so normalise no more: (i+3)/(6*i) stays.
    "(i+3)/(2*0/(n+2+c)^4*i+3)/(2*i+0)",
    // Where the passes, after the round that multiplies the polynomial out,
    // multiply out what that round's normalisation put beside it (3^9).
    "(x/3)^9/(a+b+c)^3",
};

TEST_P(LeftToThePasses, GiveThePassesResults) {
    EXPECT_TRUE(expectSameResult(GetParam())) << "the stepwise schedule gave up";
}

INSTANTIATE_TEST_SUITE_P(FastExpansion, LeftToThePasses, ::testing::ValuesIn(LeftToThePassesCases));

TEST(FastExpansion, CorpusFormulasGiveThePassesResults) {
    EveryExpansion every;
    std::ifstream corpus(VORN_TEST_CORPUS);
    ASSERT_TRUE(corpus);
    for (std::string line; std::getline(corpus, line);)
        if (!line.empty()) expectSameResult(line);
}

std::string product(int n) {
    std::string f = "(x+1)";
    for (int k = 2; k <= n; ++k)
        f += "*(x+" + std::to_string(k) + ")";
    return f;
}

// The families, at the default threshold, as far as the stepwise
// schedule finishes.
TEST(FastExpansion, FamiliesGiveThePassesResults) {
    const std::function<std::string(int)> families[] = {
        [](int n) { return "(x+1)^" + std::to_string(n); },
        [](int n) { return "(a+b)^" + std::to_string(n); },
        [](int n) { return "(a-2*b)^" + std::to_string(n); },
        [](int n) { return "(a+b+c)^" + std::to_string(n); },
        [](int n) { return "(e+x)^" + std::to_string(n); },
        [](int n) { return "(x+y-e)^" + std::to_string(n); },
        [](int n) { return "(2*pi-x)^" + std::to_string(n); },
        [](int n) { return "(x+i)^" + std::to_string(n); },
        [](int n) { return "(2*i-a+b)^" + std::to_string(n); },
        [](int n) { return "(1+i)^" + std::to_string(n); },
        [](int n) { return "(3-2*i)^" + std::to_string(n); },
        [](int n) { return "x*(1+i)^" + std::to_string(n) + "+(2+i)^2"; },
        product,
        [](int n) { return "(a/b+c/d)^" + std::to_string(n); },
        [](int n) { return "(a/b-c/d)^" + std::to_string(n); },
        [](int n) { return "(a/b+b/a)^" + std::to_string(n); },
        [](int n) { return "(a/b+c)^" + std::to_string(n); },
        [](int n) { return "(b-a/b)^" + std::to_string(n); },
        [](int n) { return "(1/a+1/b+1/c)^" + std::to_string(n); },
        [](int n) { return "(1/a-1/b-c)^" + std::to_string(n); },
        [](int n) { return "(a/b+c/b)^" + std::to_string(n); },
        [](int n) { return "(x/y+y/z-z/x)^" + std::to_string(n); },
        [](int n) { return "(a*b/c-d/(e*f)+g)^" + std::to_string(n); },
        [](int n) { return "(pi/x-e)^" + std::to_string(n); },
        [](int n) { return "((a+b)^2+c)^" + std::to_string(n); },
        [](int n) { return "((x+1)^2+(x-1)^3)^" + std::to_string(n); },
        [](int n) { return "(x*(y-2)^3-(x+1)^2*y)^" + std::to_string(n); },
        [](int n) { return "((a-b)^3-3*a*b*(a-b)-1)^" + std::to_string(n); },
    };
    for (const auto& family : families)
        for (int n = 1; n <= 40 && expectSameResult(family(n)); ++n) {
        }
}

// Products of binomials whose collected coefficients pass 1,000,000,000
// while every product of integers stays within it: at the root, where the
// passes multiply out in full before they collect, the shortcut takes them
// and gives the passes' results, their limits included.
std::string binomialProduct(std::mt19937& random) {
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::string f;
    for (int k = pick(4, 10); k > 0; --k) {
        const char* sign = pick(0, 3) == 0 ? "-" : "+";
        const int scale = pick(0, 2) == 0 ? 1000 : 10;
        f += std::string(f.empty() ? "" : "*") + "(x" + sign + std::to_string(pick(1, scale)) + ")";
    }
    return f;
}

TEST(FastExpansion, CollectedCoefficientsBeyondTheLimitGiveThePassesResults) {
    expectSameResult(product(12), 20'000'000);
    // A product of integers beyond the limit, and a sum of constants.
    expectSameResult("(32768*x+1)*(32768*y+1)*(z+1)^2");
    expectSameResult("(x+30000)^2*(y+1)^2+(x+30000)^2*(z+1)^2");
    std::mt19937 random(12);
    for (int k = 0; k < 60; ++k)
        expectSameResult(binomialProduct(random), 20'000'000);
}

// A whole product that the passes would multiply out past the node cap, its
// coefficients beyond the limit: the outcome is theirs, known at once; where
// the work left is too small to be sure, the passes run and reach it.
struct TLimitCase {
    const char* Formula;
    std::size_t Nodes;
    std::uint64_t Work;
};

void PrintTo(const TLimitCase& c, std::ostream* os) {
    *os << c.Formula << " " << c.Nodes << " nodes " << c.Work << " steps";
}

class LimitOutcome : public ::testing::TestWithParam<TLimitCase> {};

const TLimitCase LimitCases[] = {
    {"(x+3)^18", 1'000'000, 80'000'000},
    {"(x+3)^9*(y+3)^9", 1'000'000, 80'000'000},
    {"(2*x+3*y+5)^15", 1'000'000, 80'000'000},
    {"(x+1)^3*(y+2)^3*(z+3)^3*(a+4)^3*(b+5)^3*(c+6)^3*(d+7)^3", 1'000'000, 80'000'000},
    {"(a+b)^40", 100'000, 1'000'000},
    {"(x+3)^18", 100'000, 1'000'000},
    {"(x+3)^18", 1'000'000, 2'000'000},
};

TEST_P(LimitOutcome, IsThePasses) {
    const TLimitCase& c = GetParam();
    const TOutcome stepwise = ExactOutcome(c.Formula, true, c.Work, c.Nodes);
    const TOutcome fast = ExactOutcome(c.Formula, false, c.Work, c.Nodes);
    EXPECT_NE(stepwise.Abandoned, "");
    EXPECT_EQ(fast.Abandoned, stepwise.Abandoned);
}

INSTANTIATE_TEST_SUITE_P(FastExpansion, LimitOutcome, ::testing::ValuesIn(LimitCases));

// An error of the integer limit after a polynomial inside the formula was
// multiplied out at once: the calculation starts again from the original,
// and finishes within the budget in which the passes finish.
TEST(FastExpansion, StartingAgainAfterTheIntegerLimitFinishesWhereThePassesDo) {
    const char* f = "sin((a+b+c)^3*x)+(a+b)*(c+d)*(e+f)*(g+h)*(k+l)*(m+n)*(o+p)+99999*99999*y";
    const TOutcome stepwise = ExactOutcome(f, true, 1'300'000);
    ASSERT_EQ(stepwise.Abandoned, "");
    const TOutcome fast = ExactOutcome(f, false, 1'300'000);
    EXPECT_EQ(fast.Abandoned, "");
    EXPECT_EQ(fast.Line, stepwise.Line);
}

// Where the stepwise schedule gives up: the result, evaluated modulo a prime
// at random points, equals the formula evaluated there.
constexpr std::uint64_t Prime = 2305843009213693951; // 2^61 - 1

std::uint64_t mulMod(std::uint64_t a, std::uint64_t b) {
    return static_cast<std::uint64_t>(static_cast<unsigned __int128>(a) * b % Prime);
}

std::uint64_t valueMod(const TNode* n, const std::uint64_t point[3]) {
    switch (n->Kind) {
    case nkInteger:
        return n->Value >= 0 ? n->Value
                             : Prime - static_cast<std::uint64_t>(-std::int64_t(n->Value));
    case nkName:
        return point[n->Text[0] - 'a'];
    case nkPlus:
        return (valueMod(n->Child[0], point) + valueMod(n->Child[1], point)) % Prime;
    case nkMinus:
        return (valueMod(n->Child[0], point) + Prime - valueMod(n->Child[1], point)) % Prime;
    case nkTimes:
        return mulMod(valueMod(n->Child[0], point), valueMod(n->Child[1], point));
    case nkPower: {
        std::uint64_t base = valueMod(n->Child[0], point), v = 1;
        for (int k = 0; k < n->Child[1]->Value; ++k)
            v = mulMod(v, base);
        return v;
    }
    default:
        ADD_FAILURE() << "not a polynomial: kind " << int(n->Kind);
        return 0;
    }
}

void expectTrueExpansion(const std::string& formula) {
    std::string abandoned = GuardCommand([&](TCommand& command) {
        PNode f = ReadFormula(formula);
        PNode result = ExactCalculation(command, f);
        EXPECT_NE(result->Kind, nkPower) << formula << ": not expanded";
        std::mt19937_64 random(7);
        for (int trial = 0; trial < 4; ++trial) {
            const std::uint64_t point[3] = {random() % Prime, random() % Prime, random() % Prime};
            EXPECT_EQ(valueMod(result, point), valueMod(f, point)) << formula;
        }
        FreeTree(result);
        FreeTree(f);
    });
    EXPECT_EQ(abandoned, "") << formula;
}

TEST(FastExpansion, BeyondThePassesTheCoefficientsAreTheTrueOnes) {
    for (const char* f : {"(a+b)^32",
                          "(c+a)^20*(b-a)^2",
                          "(a+b+c)^20",
                          "(a-2*b)^18",
                          "(a+b+c+1)^12",
                          "((a+b)^2+c)^9",
                          "((c+1)^2+(c-1)^3)^8"})
        expectTrueExpansion(f);
    expectTrueExpansion(product(11));
}

TEST(FastExpansion, DeclinesWhereACoefficientWouldPassTheLimit) {
    // C(34, 17) > 2^31 - 1, what the passes collect like terms into: they
    // run, and stop at a limit. C(33, 16) > 1,000,000,000 is collected.
    EXPECT_NE(ExactResult("(a+b)^33", false, 2'000'000), "");
    EXPECT_EQ(ExactResult("(a+b)^34", false, 2'000'000), "");
    // (2*a+b)^30 has a product 2^30 of its integers beyond the limit.
    EXPECT_EQ(ExactResult("(2*a+b)^30", false, 2'000'000), "");
}

} // namespace
} // namespace vorn::testing
