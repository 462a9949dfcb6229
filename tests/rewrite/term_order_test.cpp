// SPDX-License-Identifier: GPL-3.0-or-later
// Structural equality, the term order and the operand sort.
#include "rewrite/compare_terms.h"
#include "rewrite/same_tree.h"
#include "rewrite/sort_operands.h"
#include "tests/rewrite/pass_fixture.h"

namespace vorn::testing {
namespace {

class TermOrder : public PassTest {
  protected:
    int compare(const char* a, const char* b) {
        TCommand& command = command_;
        PNode x = read(a), y = read(b);
        int r = CompareTerms(command, x, y);
        EXPECT_EQ(CompareTerms(command, y, x), -r) << a << " vs " << b << " is not antisymmetric";
        FreeTree(x);
        FreeTree(y);
        return r;
    }
    bool same(const char* a, const char* b) {
        TCommand& command = command_;
        PNode x = read(a), y = read(b);
        bool r = SameTree(command, x, y);
        FreeTree(x);
        FreeTree(y);
        return r;
    }
};

// A comparison is counted by the nodes it visits, two for each pair, so that
// comparing large terms again and again cannot outrun the command's budget.
TEST_F(TermOrder, CountsTwoStepsForEachPairOfNodesItVisits) {
    TCommand& command = command_;
    std::string product = "v0";
    for (int k = 1; k < 60; ++k)
        product += "*v" + std::to_string(k);
    PNode x = read(product), y = read(product);
    const std::uint64_t nodes = 2 * 60 - 1;
    command_.WorkDone = 0;
    EXPECT_EQ(CompareTerms(command, x, y), 0);
    EXPECT_GE(command_.WorkDone, 2 * nodes);
    command_.WorkDone = 0;
    EXPECT_TRUE(SameTree(command, x, y));
    EXPECT_GE(command_.WorkDone, 2 * nodes);
    FreeTree(x);
    FreeTree(y);
}

// The selection sort sweeps a chain once for each operand; each chain node
// swept counts as two pairs compared, beyond the comparison itself (two
// pairs for two calls).
TEST_F(TermOrder, TheSelectionSortCountsTheChainNodesItSweeps) {
    TCommand& command = command_;
    std::string sum = "rac(x0)";
    for (int k = 1; k < 12; ++k)
        sum += "+rac(x" + std::to_string(k) + ")";
    PNode n = read(sum);
    command_.WorkDone = 0;
    SortOperandsBySelection(command, n, nkPlus);
    const std::uint64_t swept = 10 * 11 / 2, compared = 11 * 12 / 2;
    EXPECT_GE(command_.WorkDone, 4 * swept + 4 * compared);
    FreeTree(n);
}

struct ComparisonCase {
    const char *a, *b;
    int expected;
    friend void PrintTo(const ComparisonCase& c, std::ostream* os) { *os << c.a << " vs " << c.b; }
};

class TermComparison : public TermOrder, public ::testing::WithParamInterface<ComparisonCase> {};

TEST_P(TermComparison, ComparesTermsRuleByRule) {
    EXPECT_EQ(compare(GetParam().a, GetParam().b), GetParam().expected);
}

const ComparisonCase comparisons[] = {
    {"x^2", "x", -1}, // a power sorts before its base
    {"x", "1", -1},   // integers sort last
    {"3", "2", -1},   // by decreasing value
    {"2", "2", 0},
    {"x*3", "x", 1},    // the term with a coefficient after
    {"x*y", "x", -1},   // a compound before the name it starts with
    {"x^3", "x^2", -1}, // larger exponent first
    {"B", "a", -1},     // bytes: upper case before lower case
    {"b", "a", 1},
    {"ab", "a", 1},           // a prefix first
    {"abs(x)", "rac(x)", -1}, // calls by name
    {"rac(2)", "rac(3)", 1},  // the same function by its arguments
    {"a+b", "a*b", 1},        // a sum after a product
    {"f(x,y)", "f(x)", 1},    // more arguments after, placed by the first,
};

INSTANTIATE_TEST_SUITE_P(Cases, TermComparison, ::testing::ValuesIn(comparisons));

TEST_F(TermOrder, ComparesNamesAsUnsignedBytes) {
    TCommand& command = command_;
    PNode accented = NewName("\xE9"); // é in Windows-1252 sorts after z
    PNode z = NewName("z");
    EXPECT_EQ(CompareTerms(command, accented, z), 1);
    EXPECT_EQ(CompareTerms(command, z, accented), -1);
    FreeTree(accented);
    FreeTree(z);
}

TEST_F(TermOrder, SameTreeComparesStructureAndOrder) {
    TCommand& command = command_;
    EXPECT_TRUE(same("2", "2"));
    EXPECT_FALSE(same("2", "3"));
    EXPECT_TRUE(same("rac(x+1)", "rac(x+1)"));
    EXPECT_FALSE(same("f(x)", "g(x)"));
    EXPECT_FALSE(same("x+y", "y+x"));
    EXPECT_FALSE(same("rac(a,b)", "rac(a)"));
    EXPECT_FALSE(same("x*2", "x^2"));
    PNode e1 = NewNode(), e2 = NewNode();
    e1->Kind = e2->Kind = nkError;
    EXPECT_TRUE(SameTree(command, e1, e2));
    FreeNode(e1);
    FreeNode(e2);
}

struct SortCase {
    const char* formula;
    TNodeKind kind;
    const char* expected;
    int exchanges;
    friend void PrintTo(const SortCase& c, std::ostream* os) { *os << c.formula; }
};

class ChainSort : public PassTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(ChainSort, SortsChainsAscendingWithItsExchangeCount) {
    int count = -1;
    auto pass = [&](TCommand& command, PNode n) {
        return SortOperands(command, n, GetParam().kind);
    };
    EXPECT_EQ(once(pass, GetParam().formula, &count), GetParam().expected);
    EXPECT_EQ(count, GetParam().exchanges);
}

const SortCase chainSorts[] = {
    {"x+1+x^2+x*y", nkPlus, "+(+(+(*(x, y), ^(x, 2)), x), 1)", 3},
    {"b+a", nkPlus, "+(a, b)", 1},
    {"B+a", nkPlus, "+(B, a)", 0},
    {"x*y+x^2+x+1", nkPlus, "+(+(+(*(x, y), ^(x, 2)), x), 1)", 0},
    {"3*x*2", nkTimes, "*(*(x, 3), 2)", 1},
    {"(b+a)*c", nkPlus, "*(+(a, b), c)", 1},  // sorts inside other kinds
    {"(c+a)*b", nkTimes, "*(b, +(c, a))", 1}, // a sum placed by its first operand
    // 2.5 and 1.5 compare equal: the one nearer the right end stays there.
    {"2.5+c+1.5", nkPlus, "+(+(2.50000000, 1.50000000), c)", 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, ChainSort, ::testing::ValuesIn(chainSorts));

} // namespace
} // namespace vorn::testing
