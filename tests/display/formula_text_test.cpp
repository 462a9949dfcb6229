// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/formula_text.h"

#include <gtest/gtest.h>

#include "reader/reader.h"
#include "tree/ansi.h"
#include "tree/node_store.h"
#include "tree/tree_format.h"

using namespace vorn;
namespace {

// Formula text reads back into the very same tree.
class FormulaTextRoundTrip : public testing::TestWithParam<std::string> {};

TEST_P(FormulaTextRoundTrip, ReadsBackIntoTheSameTree) {
    PNode root = ReadFormula(GetParam());
    ASSERT_NE(root, nullptr) << GetParam();
    std::string text = FormulaText(root);
    // FormulaText gives UTF-8 while ReadFormula takes single ANSI bytes, so the text is converted
    // before the second reading. Without this step the é of the last formula would come back as
    // two bytes and make another name.
    PNode again = ReadFormula(Utf8ToAnsi(text));
    ASSERT_NE(again, nullptr) << text;
    // The trees are compared, not the texts. Were a-(b-c) written as a-b-c, a second writing would
    // repeat a-b-c and hide the loss, while the tree would change to (a-b)-c.
    EXPECT_EQ(TreeLine(again), TreeLine(root)) << GetParam() << " written as " << text;
    FreeTree(root);
    FreeTree(again);
}

const std::string formulaTextRoundTripFormulas[] = {
    "a-(b-c)",
    "(a-b)-c",
    "2^3^2",
    "(2^3)^2",
    "a/(b*c)",
    "(a/b)*c",
    "a*(b/c)",
    "-x^2",
    "2^-x",
    "-2^2",
    "(-2.5)^x",
    "max(1,a+b,c)",
    "max(-1,-2.5,(-3)^2)",
    "1/(2/3)",
    "(a+b)^(c-d)",
    "a-(-3)",
    "x^(-1)",
    "--x",
    "\xE9t\xE9+.5",
};

INSTANTIATE_TEST_SUITE_P(Formulas, FormulaTextRoundTrip,
                         testing::ValuesIn(formulaTextRoundTripFormulas));

struct TextCase {
    std::string formula;
    std::string text;
    // GoogleTest finds this friend by its argument type and shows the formula as the parameter of
    // a failed case.
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.formula; }
};

class FormulaTexts : public testing::TestWithParam<TextCase> {};

TEST_P(FormulaTexts, WritesMinimalParentheses) {
    PNode root = ReadFormula(GetParam().formula);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(FormulaText(root), GetParam().text);
    FreeTree(root);
}

// Formulas are ANSI bytes and the expected texts UTF-8. The match is exact, so a superfluous pair
// of parentheses fails as a missing one does.
const TextCase formulaTextsFormulas[] = {
    {"a-(b-c)", "a-(b-c)"},
    {"(a-b)-c", "a-b-c"},
    {"2^3^2", "2^3^2"},
    {"(2^3)^2", "(2^3)^2"},
    {"-x", "(-1)*x"},
    {"x=-2.5", "x = (-2.50000000)"},
    {"\xE9t\xE9", "été"},
    // A negative number needs no parentheses as a whole argument.
    {"abs(-2)", "abs(-2)"},
    {"max(1,-2.5)", "max(1,-2.50000000)"},
    {"abs(-2)^2", "abs(-2)^2"},
    {"abs(-2+1)", "abs((-2)+1)"},
};

INSTANTIATE_TEST_SUITE_P(Formulas, FormulaTexts, testing::ValuesIn(formulaTextsFormulas));

} // namespace
