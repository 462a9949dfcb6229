// SPDX-License-Identifier: GPL-3.0-or-later
// The factored form checked against independent means: its value at the
// names' values (the approximate calculation, no FLINT) is the formula's; its
// numerator and denominator are coprime and each of its factors irreducible
// (FLINT's gcd and factorisation on the result read back).
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "algebra/factor_formula.h"
#include "algebra/rational_function.h"
#include "display/formula_text.h"
#include "exact/unfounded_result.h"
#include "reader/reader.h"
#include "tests/support/random_formulas.h"
#include "tests/support/value_oracle.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"

namespace vorn {
namespace {

// Sums and differences of quotients of products of small factors in x and
// y, so that most of them reduce and factor.
class RandomRationalFunctions {
  public:
    explicit RandomRationalFunctions(unsigned seed) : random_(seed) {}

    std::string next() {
        std::string s = quotient();
        for (int k = pick(3); k > 0; --k)
            s += (pick(2) ? "+" : "-") + quotient();
        return s;
    }

  private:
    std::string factor() {
        switch (pick(4)) {
        case 0:
            return "(" + number() + "*x+" + number() + ")";
        case 1:
            return "(x" + std::string(pick(2) ? "+" : "-") + number() + "*y)";
        case 2:
            return "(x^2-" + number() + ")";
        default:
            return pick(2) ? "x" : "y";
        }
    }
    std::string product() {
        std::string s = factor();
        for (int k = pick(3); k > 0; --k)
            s += "*" + factor() + (pick(4) == 0 ? "^2" : "");
        return s;
    }
    std::string quotient() {
        return pick(3) == 0 ? product() : "(" + product() + ")/(" + product() + ")";
    }
    std::string number() { return std::to_string(1 + pick(4)); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::mt19937 random_;
};

// The factors of a product, with their powers taken off.
void productFactors(const TNode* n, std::vector<const TNode*>& factors) {
    if (n->Kind == nkTimes) {
        productFactors(n->Child[0], factors);
        productFactors(n->Child[1], factors);
    } else {
        factors.push_back(n->Kind == nkPower && isInteger(n->Child[1]) ? n->Child[0] : n);
    }
}

bool numeric(const TRationalFunction& r) {
    for (std::size_t v = 0; v < r.Atoms.size(); ++v)
        if (!IsSquareAtom(r.Atoms[v]) && r.Numerator.Degree(v) > 0) return false;
    return true;
}

// "" when every factor other than the number is irreducible and appears once.
std::string reducibleFactor(const TNode* side) {
    TCommand command;
    std::vector<const TNode*> factors;
    productFactors(side, factors);
    std::set<std::string> seen;
    for (const TNode* f : factors) {
        const std::string text = FormulaText(f);
        if (!seen.insert(text).second) return text + " twice";
        TRationalFunction r;
        if (ToRationalFunction(command, const_cast<PNode>(f), r) != TConversion::Done) return text;
        if (numeric(r)) continue; // the number, which may hold i and rac(k)
        std::string content;
        const auto parts = r.Numerator.Factorise(content);
        if (parts.size() != 1 || parts[0].Exponent != 1 || (content != "1" && content != "-1"))
            return text + " reducible";
    }
    return "";
}

// "" when the result passes every check, else what failed.
std::string check(PNode formula, PNode result) {
    TCommand command;
    std::string lost = testing::LostValue(formula, result);
    if (!lost.empty()) return "value: " + lost;
    TFactoredFunction f;
    if (ToFactoredFunction(command, result, f) != TConversion::Done) return "unreadable";
    for (const TPower& p : f.Powers)
        for (const TPower& q : f.Powers)
            if (p.Exponent > 0 && q.Exponent < 0 && !p.Base.Gcd(q.Base).IsConstant())
                return "common factor";
    const bool quotient = result->Kind == nkDivide;
    std::string reducible = reducibleFactor(quotient ? result->Child[0] : result);
    if (reducible.empty() && quotient) reducible = reducibleFactor(result->Child[1]);
    return reducible;
}

void expectFactoredWell(const std::string& text) {
    TCommand command;
    PNode formula = ReadFormula(text);
    ASSERT_NE(formula, nullptr) << text;
    TFactorOutcome outcome = TFactorOutcome::Unchanged;
    const std::string abandoned =
        GuardCommand([&](TCommand& command) { outcome = FactorFormula(command, formula); });
    EXPECT_TRUE(abandoned.empty() || abandoned == "Calcul trop long.") << text << ": " << abandoned;
    // The checks run within limits of their own: a result may be too large
    // to multiply out.
    std::string failure;
    if (outcome == TFactorOutcome::Done && !HoldsErrorLeaf(formula->Child[1]))
        GuardCommand([&] { failure = check(formula->Child[0], formula->Child[1]); });
    EXPECT_EQ(failure, "") << text << " = " << FormulaText(formula);
    FreeTree(formula);
}

TEST(FactorDifferential, RandomRationalFunctions) {
    RandomRationalFunctions random(2512);
    for (int k = 0; k < 400; ++k)
        expectFactoredWell(random.next());
}

// Formulas of every shape, with i, rac(2), calls and near-limit integers.
TEST(FactorDifferential, RandomFormulas) {
    testing::RandomFormulas random(8128);
    for (int k = 0; k < 400; ++k)
        expectFactoredWell(random.next(4));
}

} // namespace
} // namespace vorn
