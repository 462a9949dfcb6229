// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting roots and absolute values, unfolding powers, distributing, and
// bringing fractions over one denominator.
#include "rewrite/cofactor.h"
#include "rewrite/combine_fractions.h"
#include "rewrite/distribute.h"
#include "rewrite/hoist_function.h"
#include "rewrite/split_roots_and_abs.h"
#include "rewrite/unfold_integer_powers.h"
#include "tests/rewrite/pass_fixture.h"

namespace vorn::testing {
namespace {

using Expansion = PassTest;

// Passes that open up a formula are run on small trees and compared in prefix form: roots and
// absolute values are split over products and quotients, powers become products, and products are
// spread over sums. Fractions go the opposite way and are joined over one denominator, a step for
// which the cofactor of one denominator in another is the natural helper. Most cases look at a
// single call, so intermediate shapes are part of what is fixed here. Other tests call a pass
// directly, to follow counts across calls, the identity of the top node, the work done and the
// ownership of results.
class RootAndAbsSplit : public PassCase {};

TEST_P(RootAndAbsSplit, SplitsRootsAndAbsoluteValuesOfProducts) {
    EXPECT_EQ(once(SplitRootsAndAbs, GetParam().formula), GetParam().expected);
}

// Under a root a name is wrapped in abs, so that neither new root has a negative argument; an
// integer takes its absolute value at once, -4 giving rac(4). a*b*c is (a*b)*c, so one call
// separates c and leaves a*b together. Sums, other functions and calls with two arguments keep
// their shape.
const Case rootAndAbsSplits[] = {
    {"rac(12*x)", "*(rac(12), rac(abs(x)))"},
    {"rac((-4)*x)", "*(rac(4), rac(abs(x)))"},
    {"rac(a/b)", "/(rac(abs(a)), rac(abs(b)))"},
    {"abs(x/y)", "/(abs(x), abs(y))"},
    {"abs(a*b)", "*(abs(a), abs(b))"},
    {"rac(a*b,c)", "rac(*(a, b), c)"},
    {"abs(a*b,c)", "abs(*(a, b), c)"},
    {"rac(a+b)", "rac(+(a, b))"},
    {"sin(a*b)", "sin(*(a, b))"},
    {"rac(a*b*c)", "*(rac(abs(*(a, b))), rac(abs(c)))"},
};

INSTANTIATE_TEST_SUITE_P(Cases, RootAndAbsSplit, ::testing::ValuesIn(rootAndAbsSplits));

TEST_F(Expansion, SplitsOneLevelACallAndCountsBelowTheTop) {
    TCommand& command = command_;
    // A rewrite is looked at only by the next call, and an abs is wrapped again.
    PNode n = read("rac(a*b*c)");
    EXPECT_EQ(SplitRootsAndAbs(command, n), 1);
    // Two rewrites are counted: abs(a*b) first splits into abs(a)*abs(b), and the root above it,
    // which now holds a product, splits in turn.
    EXPECT_EQ(SplitRootsAndAbs(command, n), 2);
    EXPECT_EQ(TreeLine(n), "*(*(rac(abs(abs(a))), rac(abs(abs(b)))), rac(abs(c)))");
    EXPECT_EQ(SplitRootsAndAbs(command, n), 0);
    FreeTree(n);

    int count = 0;
    once(SplitRootsAndAbs, "1+rac(a*b)", &count);
    EXPECT_EQ(count, 1); // counted below the top node
}

TEST_F(Expansion, HoistsACallOverItsArgumentsOperator) {
    PNode n = read("f(a+b)");
    PNode self = n;
    // The function name and the operator must both match. The two mismatches return 0 and leave
    // the tree intact, which is why the third call can use the same one.
    EXPECT_EQ(HoistFunction(n, "f", nkTimes), 0);
    EXPECT_EQ(HoistFunction(n, "g", nkPlus), 0);
    EXPECT_EQ(HoistFunction(n, "f", nkPlus), 1);
    // The top node keeps its address although it changes from a call to a sum, so a parent's
    // pointer to it would remain valid.
    EXPECT_EQ(n, self);
    EXPECT_EQ(TreeLine(n), "+(f(a), f(b))");
    FreeTree(n);
}

class PowerUnfolding : public PassCase {};

TEST_P(PowerUnfolding, UnfoldsSmallIntegerPowers) {
    EXPECT_EQ(once(UnfoldIntegerPowers, GetParam().formula), GetParam().expected);
}

// One factor is peeled off per call, x^3 giving x^2*x, for exponents from 2 to 100. An integer
// base stays a power, as do exponents that are negative, 1 or a name.
const Case powerUnfoldings[] = {
    {"x^2", "*(x, x)"},
    {"x^3", "*(^(x, 2), x)"},
    {"(a+b)^2", "*(+(a, b), +(a, b))"},
    {"x^100", "*(^(x, 99), x)"},
    {"x^101", "^(x, 101)"},
    {"2^5", "^(2, 5)"},
    {"x^(-3)", "^(x, -3)"},
    {"x^1", "^(x, 1)"},
    {"x^y", "^(x, y)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, PowerUnfolding, ::testing::ValuesIn(powerUnfoldings));

TEST_F(Expansion, UnfoldsAPowerToRestFactorByFactor) {
    // Four rewrites are needed for x^5: the left factor goes through x^4, x^3 and x^2 before it
    // becomes x*x.
    EXPECT_EQ(toRest(UnfoldIntegerPowers, "x^5"), "*(*(*(*(x, x), x), x), x)");
}

class Distribution : public PassCase {};

TEST_P(Distribution, DistributesProductsAndPowers) {
    EXPECT_EQ(once(Distribute, GetParam().formula), GetParam().expected);
}

// A product is spread over a sum on either side, and the order of the factors is kept: c*(a+b)
// gives c*a, not a*c. When both factors are sums, the right one is copied whole into the two terms
// and waits for a later call. A power goes over a product or quotient in its base, and over a sum
// or difference in its exponent, but a power of a sum is not expanded here.
const Case distributions[] = {
    {"(a+b)*c", "+(*(a, c), *(b, c))"},
    {"(a-b)*c", "-(*(a, c), *(b, c))"},
    {"c*(a+b)", "+(*(c, a), *(c, b))"},
    {"c*(a-b)", "-(*(c, a), *(c, b))"},
    {"(a*b)^2", "*(^(a, 2), ^(b, 2))"},
    {"(a/b)^2", "/(^(a, 2), ^(b, 2))"},
    {"2^(x+1)", "*(^(2, x), ^(2, 1))"},
    {"2^(x-1)", "/(^(2, x), ^(2, 1))"},
    {"(a+b)*(c+d)", "+(*(a, +(c, d)), *(b, +(c, d)))"}, // child 0 first
    {"(a+b)^2", "^(+(a, b), 2)"},
    {"a^(b*c)", "^(a, *(b, c))"},
    {"(a+b)/c", "/(+(a, b), c)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Distribution, ::testing::ValuesIn(distributions));

// DistributeAgain leaves out what the call before found at rest: call by
// call, it must make the rewrites that Distribute makes, also where a
// rewrite changes a subtree that was at rest ((a+b) in (a+b)*(c+d)).
class DistributionAgain : public PassTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(DistributionAgain, DistributesAgainAsDistributeDoes) {
    ExpectAgainAsFirst(Distribute, DistributeAgain, GetParam());
}

const std::string distributedAgain[] = {
    "(a+b)*(c+d)",
    "(a+b+c)*(d+e)*(f+g)",
    "((a+b)*(c+d))^2*(1/x+y)",
    "x^(a+b+c)*(y+z)+(a*b)^3",
    "(p*q+r)*((s+t)*(u+v)+w)+rac(a*(b+c))",
};

INSTANTIATE_TEST_SUITE_P(Formulas, DistributionAgain, ::testing::ValuesIn(distributedAgain));

// The point of DistributeAgain: a large part at rest is not walked again.
TEST_F(Expansion, DistributesAgainWithoutWalkingWhatIsAtRest) {
    TCommand& command = command_;
    // 501 names and 500 operators make a chain of 1001 nodes in which there is nothing to
    // distribute.
    PNode chain = NewName("y");
    for (int i = 0; i < 500; ++i)
        chain = JoinNodes(chain, nkTimes, NewName("z"));
    PNode n = JoinNodes(read("(a+b+c+d)*x"), nkPlus, chain);
    // This first call separates d*x and leaves (a+b+c)*x, so exactly one rewrite remains for the
    // next: it separates c*x.
    Distribute(command, n);
    // The work counter accumulates over calls, so it is read after the first one to measure the
    // second alone.
    const std::uint64_t before = command_.WorkDone;
    EXPECT_EQ(DistributeAgain(command, n), 1);
    EXPECT_LT(command_.WorkDone - before, 50u); // not the thousand nodes of the chain
    EXPECT_EQ(TreeLine(n->Child[0]), "+(+(*(+(a, b), x), *(c, x)), *(d, x))");
    FreeTree(n);
}

struct CofactorCase {
    const char *factor, *product, *expected;
    friend void PrintTo(const CofactorCase& c, std::ostream* os) {
        *os << c.factor << " in " << c.product;
    }
};

class CofactorOf : public PassTest, public ::testing::WithParamInterface<CofactorCase> {};

TEST_P(CofactorOf, FindsTheCofactorOfAFactor) {
    TCommand& command = command_;
    PNode x = read(GetParam().factor), p = read(GetParam().product);
    const std::string before = TreeLine(p);
    // The result is a tree of its own, freed apart from p, and p must print as it did before the
    // call. Without a cofactor the result is null, which prints as nil and must not be freed.
    PNode k = Cofactor(command, x, p);
    EXPECT_EQ(TreeLine(k), GetParam().expected);
    EXPECT_EQ(TreeLine(p), before);
    if (k != nullptr) FreeTree(k);
    FreeTree(x);
    FreeTree(p);
}

// When the factor is found deeper in the chain, what remains is joined again: b in (a*b)*c leaves
// a*c. a*b is found as a whole because it is the left child of that chain. In b+k there is no
// product to divide, so b has no cofactor.
const CofactorCase cofactors[] = {
    {"b", "b*k", "k"},
    {"k", "b*k", "b"},
    {"b", "a*b*c", "*(a, c)"},
    {"a", "a*b*c", "*(b, c)"},
    {"d", "a*b*c", "nil"},
    {"b", "b+k", "nil"},
    {"a*b", "a*b*c", "c"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CofactorOf, ::testing::ValuesIn(cofactors));

class FractionCombination : public PassCase {};

TEST_P(FractionCombination, CombinesFractionsOverOneDenominator) {
    EXPECT_EQ(once(CombineFractions, GetParam().formula), GetParam().expected);
}

// When one denominator divides the other, just the missing factor is multiplied in: a/b+c/(b*k)
// needs k for a and nothing for c. Integers use the least common multiple: for 4 and 6 it is 12,
// with multipliers 3 and 2. Otherwise the denominators are multiplied together. An operand that is
// no fraction is multiplied by the other's denominator, as x by 2 in x+1/2. The products in the
// numerator are left uncomputed.
const Case fractionCombinations[] = {
    {"a/b+c/b", "/(+(a, c), b)"},
    {"a/b+c/(b*k)", "/(+(*(k, a), c), *(b, k))"},
    {"a/(b*k)-c/b", "/(-(a, *(k, c)), *(b, k))"},
    {"1/2+1/3", "/(+(*(1, 3), *(1, 2)), 6)"},
    {"1/4-1/6", "/(-(*(1, 3), *(1, 2)), 12)"},
    {"a/b-c/d", "/(-(*(a, d), *(c, b)), *(b, d))"},
    {"x+1/2", "/(+(*(x, 2), 1), 2)"},
    {"1/2-x", "/(-(1, *(x, 2)), 2)"},
    {"a/b*c", "*(/(a, b), c)"},
    // Denominators whose common multiple does not fit give the multipliers
    // and the denominator 0, never a division by zero, also when a
    // denominator is already 0 from the sum below.
    {"1/65537+1/65536", "/(+(*(1, 0), *(1, 0)), 0)"},
    {"1/65537+1/65536+1/3", "/(+(*(+(*(1, 0), *(1, 0)), 0), *(1, 0)), 0)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, FractionCombination, ::testing::ValuesIn(fractionCombinations));

} // namespace
} // namespace vorn::testing
