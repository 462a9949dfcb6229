// SPDX-License-Identifier: GPL-3.0-or-later
// The one-walk forms of ReassociateChains and MergeIntegerOperands leave the
// tree that calling the pass until it rests leaves.
#include "rewrite/merge_integer_operands.h"
#include "rewrite/reassociate_chains.h"
#include "rewrite/to_sums_and_products.h"
#include "tests/rewrite/pass_fixture.h"
#include "tests/support/random_formulas.h"

namespace vorn::testing {
namespace {

using OneWalk = PassTest;

// The pass's results at rest, walk by walk and in one walk, on the same
// formula; the one walk must report a change exactly when it made one.
void expectSameRest(TCommand& command, const Pass& stepwise, const Pass& oneWalk, PNode a, PNode b,
                    const std::string& formula) {
    // Taken before either pass runs, since the passes rewrite their tree in place and b's first
    // form is gone afterwards.
    const std::string before = TreeLine(b);
    int walks = 0;
    // The loop ends at the first call that returns 0, so walks stays 0 when the tree was already
    // at rest. It counts calls, not rewrites, which is why it is compared with count only as zero
    // or not zero.
    while (stepwise(command, a) != 0)
        ++walks;
    const int count = oneWalk(command, b);
    EXPECT_EQ(TreeLine(b), TreeLine(a)) << formula;
    EXPECT_EQ(count != 0, walks != 0) << formula;
    EXPECT_EQ(count != 0, TreeLine(b) != before) << formula;
}

// Both trees live through all three comparisons: the merges of products, then of sums, start from
// what the reassociation left in a and b.
void compareOn(const std::string& formula, bool sumsAndProducts) {
    TCommand command{.WorkLimit = 10'000'000}; // the bound of PassTest
    PNode a = ReadFormula(formula), b = ReadFormula(formula);
    ASSERT_NE(a, nullptr) << formula;
    if (sumsAndProducts) {
        // The || tries b only once a's call has returned 0, so the loop ends when both trees are
        // at rest in this form.
        while (ToSumsAndProducts(command, a) != 0 || ToSumsAndProducts(command, b) != 0) {
        }
    }
    expectSameRest(command, ReassociateChains, ReassociateChainsToRest, a, b, formula);
    for (TNodeKind kind : {nkTimes, nkPlus}) {
        expectSameRest(
            command,
            [kind](TCommand& command, PNode n) { return MergeIntegerOperands(command, n, kind); },
            [kind](TCommand& command, PNode n) {
                return MergeIntegerOperandsToRest(command, n, kind);
            },
            a,
            b,
            formula);
    }
    FreeTree(a);
    FreeTree(b);
}

TEST_F(OneWalk, MatchesTheStepwisePassesOnChosenChains) {
    // Some rows pass 999999999 on the way, such as 40000*40000 = 1600000000, where the order of
    // merging can matter. "a+b" and "7" have nothing to regroup or merge and test the count of 0.
    const char* const formulas[] = {
        "a+(b+(c+(d+e)))",
        "a-(b-(c+(d-e)))",
        "a/(b*(c/(d*e)))",
        "((a^2)^b)^(c*d)",
        "(a^b)^(c*(d*e))",
        "a*3*b*2*c*5",
        "x+2+(y+3)+4",
        "2*(3*(4*x))",
        "2*3*4",
        "999999999+x+2+y+5",
        "x*40000*y*40000*3",
        "(2*3)*(4*(5*a))",
        "999999999+1+(1+999999999)",
        "a+b",
        "7",
    };
    for (const char* f : formulas) {
        compareOn(f, false);
        compareOn(f, true);
    }
}

TEST_F(OneWalk, MatchesTheStepwisePassesOnRandomTrees) {
    RandomFormulas random(16);
    for (int k = 0; k < 3000; ++k) {
        const std::string f = random.next(5);
        // Even rounds convert the formula first and odd rounds take it as read, 1500 of each.
        compareOn(f, k % 2 == 0);
    }
}

TEST_F(OneWalk, TheRootKeepsItsRecord) {
    // The caller's pointer is passed by value, so the result must be written into the root node
    // itself: here the product node becomes the leaf 24.
    PNode root = read("2*3*4");
    EXPECT_NE(MergeIntegerOperandsToRest(command_, root, nkTimes), 0);
    EXPECT_EQ(TreeLine(root), "24");
    FreeTree(root);
    root = read("a+(b+c)");
    EXPECT_NE(ReassociateChainsToRest(command_, root), 0);
    EXPECT_EQ(TreeLine(root), "+(+(a, b), c)");
    FreeTree(root);
}

} // namespace
} // namespace vorn::testing
