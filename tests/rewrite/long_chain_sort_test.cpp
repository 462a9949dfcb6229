// SPDX-License-Identifier: GPL-3.0-or-later
// Long chains of monomial terms are sorted by gathering, with the selection
// sort's result and exchange count; on other chains the selection sort runs.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "rewrite/compare_terms.h"
#include "rewrite/monomial_terms.h"
#include "rewrite/sort_operands.h"
#include "tests/rewrite/pass_fixture.h"

namespace vorn::testing {
namespace {

// Every chain of two or more operands sorted by gathering while it lives.
class GatheredSort : public PassTest {
  protected:
    void SetUp() override { command_.Schedule.LongChain = 2; }

    // The tree and the count of both sorts.
    void expectSameSort(const std::string& formula, TNodeKind kind) {
        int gathered = -1, selected = -1;
        const std::string fast =
            once([&](TCommand& command, PNode n) { return SortOperands(command, n, kind); },
                 formula,
                 &gathered);
        const std::string slow = once(
            [&](TCommand& command, PNode n) { return SortOperandsBySelection(command, n, kind); },
            formula,
            &selected);
        EXPECT_EQ(fast, slow) << formula;
        EXPECT_EQ(gathered, selected) << formula;
    }
};

// Monomial terms over a few names, often alike so that ties and equal
// prefixes are frequent; now and then an operand of another shape.
class RandomTerms {
  public:
    explicit RandomTerms(unsigned seed) : random_(seed) {}

    // At most `length` operands, and as many as fit in `room` characters.
    std::string chain(const char* op, int length, std::size_t room = 255) {
        std::string s = operand();
        for (int k = 1; k < length; ++k) {
            std::string next = op + operand();
            if (s.size() + next.size() > room) break;
            s += next;
        }
        return s;
    }

  private:
    std::string operand() {
        const int kind = pick(40);
        if (kind < 4) return number(pick(4) - 1);
        if (kind == 4) return pick(2) ? "rac(a)" : "(a+b)"; // the selection sort's

        std::string m = factor();
        for (int k = pick(3); k > 0; --k)
            m += "*" + factor();
        if (pick(2)) m += "*" + number(pick(5) - 2);
        return m;
    }
    std::string factor() {
        static const char* const names[] = {"a", "b", "x", "B", "ab"};
        std::string f = names[pick(5)];
        if (pick(2)) f += "^" + number(pick(5) - 1);
        return f;
    }
    static std::string number(int k) {
        return k < 0 ? "(" + std::to_string(k) + ")" : std::to_string(k);
    }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::mt19937 random_;
};

TEST_F(GatheredSort, GivesTheSelectionSortsResultOnRandomChains) {
    RandomTerms terms(23);
    for (int k = 0; k < 400; ++k) {
        const int length = 2 + k % 40;
        expectSameSort(terms.chain("+", length), nkPlus);
        expectSameSort(terms.chain("*", length), nkTimes);
        expectSameSort("(" + terms.chain("*", length, 120) + ")^2+" + terms.chain("+", length, 120),
                       nkPlus);
    }
}

// The operands of the chain at the root, from the right end.
std::vector<PNode> chainOperands(PNode root) {
    std::vector<PNode> operands;
    PNode p = root;
    for (; p->Kind == root->Kind; p = p->Child[0])
        operands.push_back(p->Child[1]);
    operands.push_back(p);
    return operands;
}

// Where each operand of the sorted chain stood before, from the right end.
std::vector<std::size_t> formerPlaces(TCommand& command, PNode root,
                                      int (*sort)(TCommand&, PNode, TNodeKind)) {
    const std::vector<PNode> before = chainOperands(root);
    sort(command, root, root->Kind);
    std::vector<std::size_t> places;
    for (PNode operand : chainOperands(root))
        places.push_back(std::find(before.begin(), before.end(), operand) - before.begin());
    return places;
}

TEST_F(GatheredSort, PutsEachOfEqualOperandsWhereTheSelectionSortDoes) {
    for (const char* formula : {"x+b+x+a+x", "x*a*x*x*b*x", "a*b*2+a^2*b+a*b*2+a*b*2+b"}) {
        PNode fast = read(formula), slow = read(formula);
        EXPECT_EQ(formerPlaces(command_, fast, SortOperands),
                  formerPlaces(command_, slow, SortOperandsBySelection))
            << formula;
        EXPECT_EQ(TreeLine(fast), TreeLine(slow)) << formula;
        FreeTree(fast);
        FreeTree(slow);
    }
}

TEST(MonomialTerms, AreIntegersAndProductsOfPowersOfNamesWithACoefficient) {
    struct Row {
        const char* formula;
        bool monomial;
    };
    const Row rows[] = {
        {"3", true},
        {"x", true},
        {"x^(-2)", true},
        {"x*y^2*x", true},
        {"x*y^2*(-3)", true},
        {"3*x", false},     // the coefficient first
        {"x*3*y", false},   // an integer inside
        {"x*2*3", false},   // a coefficient of a coefficient product
        {"x*(y*z)", false}, // not left-leaning
        {"2^3", false},     // a power of an integer
        {"x^y", false},     // a power to a name
        {"x^2^3", false},   // a power of a power
        {"rac(x)*y", false},
        {"x+y", false},
    };
    for (const Row& row : rows) {
        PNode n = ReadFormula(row.formula);
        ASSERT_NE(n, nullptr) << row.formula;
        EXPECT_EQ(IsMonomialTerm(n), row.monomial) << row.formula;
        FreeTree(n);
    }
}

} // namespace
} // namespace vorn::testing
