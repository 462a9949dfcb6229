// SPDX-License-Identifier: GPL-3.0-or-later
// Left-leaning chains, and differences and quotients into and out of sums and
// products.
#include "rewrite/reassociate_chains.h"
#include "rewrite/rotate.h"
#include "rewrite/to_differences_and_quotients.h"
#include "rewrite/to_sums_and_products.h"
#include "tests/rewrite/pass_fixture.h"

namespace vorn::testing {
namespace {

using ChainForm = PassTest;

// Formulas are read into trees, rewritten by one pass and compared as prefix text, which shows the
// exact shape that a plain formula would hide. A single call and calls repeated to rest are
// checked apart, because a call can leave work that its own rewriting created. ReassociateChains
// leans chains to the left, ToSumsAndProducts removes differences and quotients, and
// ToDifferencesAndQuotients brings them back. The rotations on which such reshaping can rest are
// checked directly at the end, on node pointers as well as text.
class Reassociation : public PassCase {};

TEST_P(Reassociation, RotatesOneRulePerNode) {
    EXPECT_EQ(once(ReassociateChains, GetParam().formula), GetParam().expected);
}

// Moving the right child's operator to the top under a minus or a divide inverts it: a-(b-c)
// becomes (a-b)+c, and a/(b/c) becomes (a/b)*c. A power of a power multiplies the exponents
// without computing them, leaving *(2, 3). a^(b^c) and a+(b*c) must keep their shape, since
// regrouping them would change the value.
const Case reassociations[] = {
    {"a+(b+c)", "+(+(a, b), c)"},
    {"a+(b-c)", "-(+(a, b), c)"},
    {"a*(b*c)", "*(*(a, b), c)"},
    {"a*(b/c)", "/(*(a, b), c)"},
    {"a-(b-c)", "+(-(a, b), c)"},
    {"a-(b+c)", "-(-(a, b), c)"},
    {"a/(b/c)", "*(/(a, b), c)"},
    {"a/(b*c)", "/(/(a, b), c)"},
    {"(a^2)^3", "^(a, *(2, 3))"},
    {"a^(b^c)", "^(a, ^(b, c))"},
    {"a+(b*c)", "+(a, *(b, c))"},
    // The top is rotated after its child, and looked at again only next call.
    {"a+(b+(c+d))", "+(+(a, +(b, c)), d)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Reassociation, ::testing::ValuesIn(reassociations));

TEST_F(ChainForm, ReassociatesALongChainToRest) {
    // The first call leaves a+(b+c) as the left child of the top; the next call rotates that
    // child, which completes the left-leaning chain.
    EXPECT_EQ(toRest(ReassociateChains, "a+(b+(c+d))"), "+(+(+(a, b), c), d)");
}

class SumsAndProducts : public PassCase {};

TEST_P(SumsAndProducts, ReplaceDifferencesAndQuotients) {
    EXPECT_EQ(once(ToSumsAndProducts, GetParam().formula), GetParam().expected);
}

// An integer is negated in place, so x-3 gives x+(-3), while a name is multiplied by -1. For
// 1/rac(2), numerator and denominator are multiplied by rac(2), which leaves a quotient over the
// integer 2 after this call.
const Case sumsAndProducts[] = {
    {"x-3", "+(x, -3)"},
    {"a-b", "+(a, *(b, -1))"},
    {"a/b", "*(a, ^(b, -1))"},
    {"a/3", "*(a, ^(3, -1))"},
    {"1/rac(2)", "/(*(1, rac(2)), 2)"},
    // A call of rac with two arguments is no square root to rationalise.
    {"a/rac(x,y)", "*(a, ^(rac(x, y), -1))"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SumsAndProducts, ::testing::ValuesIn(sumsAndProducts));

class SumsAndProductsAtRest : public PassCase {};

TEST_P(SumsAndProductsAtRest, LeaveNoDifferenceOrQuotient) {
    EXPECT_EQ(toRest(ToSumsAndProducts, GetParam().formula), GetParam().expected);
}

// The quotient that rationalising leaves is picked up by a later call, so 1/rac(2) ends with the
// factor 2^(-1) and no divide.
const Case sumsAndProductsAtRest[] = {
    {"1/rac(2)", "*(*(1, rac(2)), ^(2, -1))"},
    {"a-b+c", "+(+(a, *(b, -1)), c)"},
    {"(a-b)/(c-d)", "*(+(a, *(b, -1)), ^(+(c, *(d, -1)), -1))"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SumsAndProductsAtRest, ::testing::ValuesIn(sumsAndProductsAtRest));

class DifferencesAndQuotients : public PassCase {};

TEST_P(DifferencesAndQuotients, AreRestored) {
    EXPECT_EQ(once(ToDifferencesAndQuotients, GetParam().formula), GetParam().expected);
}

// Children are handled before their parent. In x/y^(-2) the power first becomes 1/y^2, then
// dividing by that quotient gives (x*y^2)/1; the 1 stays. In x*(-2)+y the negative term has to
// move to the right of the minus, so the operands change places.
const Case differencesAndQuotients[] = {
    {"a+(b+c)", "+(+(a, b), c)"},
    {"x+(-3)", "-(x, 3)"},
    {"x+y*(-2)", "-(x, *(y, 2))"},
    // The power below is restored first, then the quotient is moved up.
    {"x*y^(-2)", "/(*(x, 1), ^(y, 2))"},
    {"(a/b)*c", "/(*(a, c), b)"},
    {"x*(-2)+y", "-(y, *(x, 2))"},
    {"x-y*(-2)", "+(x, *(y, 2))"},
    {"x/y^(-2)", "/(*(x, ^(y, 2)), 1)"},
    {"x-(-3)", "+(x, 3)"},
    {"a-(b+c)", "-(-(a, b), c)"},
    {"a-(b-c)", "+(-(a, b), c)"},
    {"a/(b/c)", "/(*(a, c), b)"},
    {"(a/b)/c", "/(a, *(b, c))"},
    {"(a^b)^c", "^(a, *(b, c))"},
    {"x^(-2)", "/(1, ^(x, 2))"},
    {"x+y*(-1)", "-(x, *(y, 1))"}, // the 1 is left to number folding
    {"x+y", "+(x, y)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, DifferencesAndQuotients,
                         ::testing::ValuesIn(differencesAndQuotients));

// Restored to rest, the calls after the first leaving out what is at rest.
class RestoredAgain : public PassTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(RestoredAgain, AsTheFirstCallDoes) {
    ExpectAgainAsFirst(
        ToDifferencesAndQuotients, ToDifferencesAndQuotientsAgain, GetParam(), ToSumsAndProducts);
}

// In x+((-3)+c) the rotation gives (x+(-3))+c. The reused node now holds x+(-3), which must be
// looked at again to become x-3, although the same node had nothing to do before.
const std::string restoredAgain[] = {
    "a-(b-(c-(d-(e-f))))",
    "a/(b/(c/(d/e)))*x^(-2)",
    "x+y*(-3)+(-2)*z-(a+b-c)*(p/q)",
    "(u/v)/(w/(x^(-1)-y))+(a^b)^c-(-4)",
    "a+(b+(c+(d*(e*(f/(g/h))))))",
    "x+((-3)+c)", // the rotated node, at rest before, then x+(-3)
    "x*(y^(-2)*c)",
};

INSTANTIATE_TEST_SUITE_P(Formulas, RestoredAgain, ::testing::ValuesIn(restoredAgain));

TEST_F(ChainForm, LeavesTreesWithoutOperatorsAlone) {
    for (const char* formula : {"x", "42", "rac(2)"}) {
        // Starting at -1 keeps a count that was not written from passing for a count of no
        // rewrites.
        int reassociated = -1, summed = -1, restored = -1;
        once(ReassociateChains, formula, &reassociated);
        once(ToSumsAndProducts, formula, &summed);
        once(ToDifferencesAndQuotients, formula, &restored);
        EXPECT_EQ(reassociated + summed + restored, 0) << formula;
    }
}

TEST_F(ChainForm, RotationsRehangTheSameNodes) {
    PNode n = read("l+(a+b)");
    // The address is kept because the text alone could not tell a rehung node from a fresh copy.
    PNode right = n->Child[1];
    RotateLeft(n);
    EXPECT_EQ(n->Child[0], right);
    EXPECT_EQ(TreeLine(n), "+(+(l, a), b)");
    // The right rotation undoes the left one: the root pointer stays valid, the kept node returns
    // to place 1, and the first shape is back.
    RotateRight(n);
    EXPECT_EQ(n->Child[1], right);
    EXPECT_EQ(TreeLine(n), "+(l, +(a, b))");
    FreeTree(n);
    EXPECT_TRUE(IsAdditive(nkPlus) && IsAdditive(nkMinus));
    EXPECT_FALSE(IsAdditive(nkTimes) || IsAdditive(nkDivide));
}

} // namespace
} // namespace vorn::testing
