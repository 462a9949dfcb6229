// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the unknown of a formula.
#include <gtest/gtest.h>

#include "algebra/unknown.h"
#include "reader/reader.h"
#include "tree/node_store.h"

namespace vorn {
namespace {

// Checks which name of a formula is taken as the unknown and which names are offered as
// candidates. Every row of unknownCases goes through ReadFormula and then ChooseUnknown, which
// reports whether it chose and writes the name into its last argument. The last test compares the
// whole list of UnknownCandidates, where a appears twice in the formula but once in the result.
struct UnknownCase {
    const char* formula;
    const char* given;
    bool chosen;
    const char* unknown; // when chosen
};

void PrintTo(const UnknownCase& c, std::ostream* os) {
    *os << c.formula << " [" << c.given << "]";
}

class ChooseUnknownTest : public testing::TestWithParam<UnknownCase> {};

TEST_P(ChooseUnknownTest, TakesTheGivenNameElseXElseTheOnlyName) {
    const UnknownCase& c = GetParam();
    PNode formula = ReadFormula(c.formula);
    ASSERT_NE(formula, nullptr);
    // The "?" marks an unwritten result: a refusal, as for a*t+b=0 without a given name, must
    // leave it in place.
    std::string unknown = "?";
    EXPECT_EQ(ChooseUnknown(formula, c.given, unknown), c.chosen);
    EXPECT_EQ(unknown, c.chosen ? c.unknown : "?");
    FreeTree(formula);
}

// A given name wins even when the formula lacks it (x=1 with y), and x is the fallback when no
// candidate exists (1+1=2).
const UnknownCase unknownCases[] = {
    {"x^2-5*x+6=0", "", true, "x"},
    {"a*x+b=c", "", true, "x"},
    {"t^2=4", "", true, "t"},
    {"2*pi*r=e+i", "", true, "r"},
    {"sin(y)=1/2", "", true, "y"},
    {"1+1=2", "", true, "x"},
    {"pi*e=i", "", true, "x"},
    {"a*t+b=0", "", false, ""},
    {"a*t+b=0", "t", true, "t"},
    {"x=1", "y", true, "y"},
    {"max(u,v)=1", "", false, ""},
};

INSTANTIATE_TEST_SUITE_P(Formulas, ChooseUnknownTest, testing::ValuesIn(unknownCases));

TEST(UnknownCandidates, AreTheNamesButPiEAndIInByteOrder) {
    PNode formula = ReadFormula("t*a+pi*e*i=max(b,a)");
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(UnknownCandidates(formula), (std::vector<std::string>{"a", "b", "t"}));
    FreeTree(formula);
}

} // namespace
} // namespace vorn
