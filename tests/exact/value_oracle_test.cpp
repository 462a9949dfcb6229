// SPDX-License-Identifier: GPL-3.0-or-later
// The value oracle over the corpus and over the formulas of the rules that
// were mended because they changed a value.
#include "tests/support/value_oracle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "exact/exact_calculation.h"
#include "reader/reader.h"
#include "tests/support/random_formulas.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"

namespace vorn::testing {
namespace {

// What the exact calculation of the formula lost of its value ("" when it kept
// it); "" too for a formula that does not read or exceeds the limits.
std::string lostBy(const std::string& text) {
    std::string lost;
    GuardCommand([&](TCommand& command) {
        PNode formula = ReadFormula(text);
        if (formula == nullptr) return;
        PNode result = ExactCalculation(command, formula);
        lost = LostValue(formula, result);
        FreeTree(result);
        FreeTree(formula);
    });
    return lost;
}

TEST(ValueOracle, EveryCorpusFormulaKeepsItsValue) {
    std::ifstream corpus(VORN_TEST_CORPUS);
    ASSERT_TRUE(corpus) << VORN_TEST_CORPUS;
    for (std::string line; std::getline(corpus, line);)
        EXPECT_EQ(lostBy(line), "") << line;
}

TEST(ValueOracle, RandomFormulasKeepTheirValues) {
    RandomFormulas random(2718);
    for (int k = 0; k < 1500; ++k) {
        const std::string formula = random.next(4);
        EXPECT_EQ(lostBy(formula), "") << formula;
    }
}

struct MendedCase {
    const char* formula;
    const char* rule; // the rule that once changed the value, now mended
    friend void PrintTo(const MendedCase& c, std::ostream* os) { *os << c.formula; }
};

class MendedRules : public ::testing::TestWithParam<MendedCase> {};

TEST_P(MendedRules, KeepTheValue) {
    EXPECT_EQ(lostBy(GetParam().formula), "")
        << GetParam().formula << ": the mended rule is " << GetParam().rule;
}

const MendedCase mendedRules[] = {
    {"(x^2)^(1/2)", "(a^b)^c -> a^(b*c), now kept when b is even and c not an integer"},
    {"(y*(-5))^x", "(a*b)^c -> a^c*b^c, now only for an integer c"},
    {"(a/b)^x", "(a/b)^c -> a^c/b^c, now only for an integer c"},
    {"(x*y)^(1/2)", "(a*b)^c -> a^c*b^c, now only for an integer c"},
};

INSTANTIATE_TEST_SUITE_P(Formulas, MendedRules, ::testing::ValuesIn(mendedRules));

// The oracle follows the conditioning of the result: an expanded form whose
// terms cancel loses digits that are not lost values.
TEST(ValueOracle, AnExpandedFormThatCancelsIsNoLoss) {
    EXPECT_EQ(nameValue("a"), 0.75);
    EXPECT_EQ(nameValue("b"), -0.85);
    EXPECT_EQ(lostBy("1/(a+b)^6"), "");
    EXPECT_EQ(lostBy("1/(a+b)^8+a"), "");
    // u = 2.75, v = -2.85: written out, the divisor's rounding passes its
    // own value, so the quotient has no bound.
    EXPECT_EQ(nameValue("u"), 2.75);
    EXPECT_EQ(lostBy("1/(u+v)^9"), "");
}

// a = 0.75: a^310, about 1e-39, is too small for the evaluator, which writes
// 0, so the result a^310/(a*w+2*a+b)^310 has no bound.
TEST(ValueOracle, APowerTooSmallForTheEvaluatorIsNoLoss) {
    EXPECT_EQ(lostBy("(b/a+2+w)^(-310)"), "");
}

// A wrong result is still found where the rounding bound is tight, and where
// the terms cancel but the change is larger than what they lose.
TEST(ValueOracle, AChangedValueIsStillFound) {
    auto lost = [](const char* formula, const char* result) {
        PNode f = ReadFormula(formula), r = ReadFormula(result);
        std::string text = LostValue(f, r);
        FreeTree(f);
        FreeTree(r);
        return text;
    };
    EXPECT_NE(lost("x^3", "x^3+0.00001"), "");
    EXPECT_NE(lost("1/(a+b)^6", "1/((a+b)^6+0.0000001)"), "");
    EXPECT_NE(lost("((b^2)^3)^(1/2)", "b^3"), "");
    EXPECT_EQ(lost("(a+b)^2", "a^2+2*a*b+b^2"), "");
}

} // namespace
} // namespace vorn::testing
