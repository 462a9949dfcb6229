// SPDX-License-Identifier: GPL-3.0-or-later
// Integer merging in chains and the collection of like terms and factors.
#include "rewrite/collect_like_terms.h"
#include "rewrite/merge_integer_operands.h"
#include "tests/rewrite/pass_fixture.h"

namespace vorn::testing {
namespace {

using LikeTerms = PassTest;

Pass merging(TNodeKind kind) {
    return [kind](TCommand& command, PNode n) { return MergeIntegerOperands(command, n, kind); };
}

class MergedSums : public PassCase {};

TEST_P(MergedSums, HaveTheirIntegersAtTheFront) {
    EXPECT_EQ(toRest(merging(nkPlus), GetParam().formula), GetParam().expected);
}

const Case mergedSums[] = {
    {"a+3+b+2", "+(+(5, a), b)"},
    {"3+a", "+(3, a)"},
    {"500000000+500000000", "1000000000"}, // the limit itself is kept
    {"999999999+2", "!"},
    {"2*3", "*(2, 3)"}, // products are another call's,
};

INSTANTIATE_TEST_SUITE_P(Cases, MergedSums, ::testing::ValuesIn(mergedSums));

class MergedProducts : public PassCase {};

TEST_P(MergedProducts, HaveTheirIntegersAtTheFront) {
    EXPECT_EQ(toRest(merging(nkTimes), GetParam().formula), GetParam().expected);
}

const Case mergedProducts[] = {
    {"2*a*b*3", "*(*(6, a), b)"},
    {"30000*30000", "900000000"},
    {"100000*100000", "!"},
    {"65536*65536", "!"}, // formed exactly, not modulo 2^32
    {"x*100000*100000", "*(!, x)"},
    {"2+3", "+(2, 3)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, MergedProducts, ::testing::ValuesIn(mergedProducts));

TEST_F(LikeTerms, MovesAnIntegerOnePlacePerCall) {
    int count = 0;
    EXPECT_EQ(once(merging(nkPlus), "a+b+3", &count), "+(+(a, 3), b)");
    EXPECT_EQ(count, 1);
    EXPECT_EQ(once(merging(nkPlus), "a+3+b+2", &count), "+(+(+(3, a), 2), b)");
    EXPECT_EQ(count, 2);
}

class CollectedLikeTerms : public PassCase {};

TEST_P(CollectedLikeTerms, JoinNeighbouringTermsAndFactors) {
    EXPECT_EQ(once(CollectLikeTerms, GetParam().formula), GetParam().expected);
}

const Case collectedLikeTerms[] = {
    {"x+x", "*(x, 2)"},
    {"x*2+x*3", "*(x, 5)"},
    {"x*3+x*(-2)", "x"},       // coefficient 1 dropped
    {"x*2+x*(-2)", "*(x, 0)"}, // 0 is left to number folding
    {"x*x", "^(x, 2)"},
    {"x^2*x^3", "^(x, 5)"},
    {"x*x^(-1)", "^(x, 0)"},
    {"(a+b)*(a+b)", "^(+(a, b), 2)"},
    {"a+x+x", "+(a, *(x, 2))"},
    {"a+x*2+x", "+(a, *(x, 3))"},
    {"x*2+y*2", "+(*(x, 2), *(y, 2))"},
    {"rac(2)*rac(3)", "rac(*(2, 3))"},
    {"x*rac(2)*rac(3)", "*(*(x, rac(2)), rac(3))"}, // only two children of one node
    // Only one-argument calls are square roots to join; nothing is lost.
    {"rac(a,b)*rac(c)", "*(rac(a, b), rac(c))"},
    {"rac(a)*rac(b,c)", "*(rac(a), rac(b, c))"},
    {"rac(a,b)*rac(a,b)", "^(rac(a, b), 2)"},
    // A coefficient or exponent beyond 32 bits becomes an error.
    {"x*1000000000+x*1000000000", "*(x, 2000000000)"},
    {"x*1000000000+x*1000000000+x*1000000000", "*(x, !)"},
    {"x^1000000000*x^1000000000*x^1000000000", "^(x, !)"},
    {"x*(-1000000000)+x*(-1000000000)+x*(-1000000000)", "*(x, !)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CollectedLikeTerms, ::testing::ValuesIn(collectedLikeTerms));

TEST_F(LikeTerms, SplitsACoefficientOrExponent) {
    PNode n = read("x^5");
    std::int32_t coef = 0;
    EXPECT_EQ(SplitCoefficient(n, nkPower, coef), n->Child[0]);
    EXPECT_EQ(coef, 5);
    EXPECT_EQ(SplitCoefficient(n, nkTimes, coef), n);
    EXPECT_EQ(coef, 1);
    FreeTree(n);
}

} // namespace
} // namespace vorn::testing
