// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/usual_notation.h"

#include <gtest/gtest.h>

#include "display/latex_writer.h"
#include "display/mathml_writer.h"
#include "reader/reader.h"
#include "tree/node_store.h"

using namespace vorn;

namespace {

// One row of the LaTeX table: the formula is read into a tree, written in the usual notation and
// compared as a whole string, so spacing and braces count as much as order.
struct UsualCase {
    std::string formula;
    // Decimal commas are expected as {,} because LaTeX puts a space after a bare comma in math
    // mode.
    std::string latex; // in the usual writing
    // GoogleTest finds this friend by argument-dependent lookup and names a failing row by its
    // formula.
    friend void PrintTo(const UsualCase& c, std::ostream* os) { *os << c.formula; }
};

std::string usualLatex(const std::string& formula) {
    TReaderError error;
    PNode root = ReadFormula(formula, error);
    // An unreadable formula gives its error code as text, so the row fails with that code in the
    // message and no null tree reaches the writer.
    if (root == nullptr) return "error " + std::to_string(error.ErrorCode);
    std::string latex = FormulaLatex(root, TWriting::Usual);
    // The string holds its own characters, so the tree can go before the return.
    FreeTree(root);
    return latex;
}

class UsualLatex : public testing::TestWithParam<UsualCase> {};

TEST_P(UsualLatex, WritesAsATeacherDoes) {
    EXPECT_EQ(usualLatex(GetParam().formula), GetParam().latex);
}

// The right side of an equation is a result: its sums take the usual order.
const UsualCase usualCases[] = {
    {"s=2*a*b+a^2+b^2", "s = a^{2}+2ab+b^{2}"},
    {"s=x+(-3)*x^3+2", "s = -3x^{3}+x+2"},
    {"s=2+x^2", "s = x^{2}+2"},
    {"s=2*i+3", "s = 3+2i"},
    {"2*a*b+a^2", "2ab+a^{2}"},
    {"(-1)*b", "-b"},
    {"(-1)*x^2+1", "-x^{2}+1"},
    {"a+(-3)", "a-3"},
    {"a+(-3)*x", "a-3x"},
    {"a+(-1)*b", "a-b"},
    {"a-(-3)", "a-(-3)"},
    {"(-3)/4", "-\\frac{3}{4}"},
    {"x+(-1)/6", "x-\\frac{1}{6}"},
    {"2*3", "2\\cdot 3"},
    {"x*2", "x\\cdot 2"},
    {"2*x", "2x"},
    {"2*a*b", "2ab"},
    {"3*rac(2)", "3\\sqrt{2}"},
    {"2*sin(x)", "2\\sin(x)"},
    {"2*pi*r", "2\\pi r"},
    {"(x+1)*(x-1)", "(x+1)(x-1)"},
    {"ab*cd", "\\mathit{ab}\\cdot \\mathit{cd}"},
    {"x*(-y)", "x\\cdot (-y)"},
    {"x*(-3)", "x\\cdot (-3)"},
    {"(-2)^2", "(-2)^{2}"},
    {"1.5+x", "1{,}5+x"},
    {"3.14159*r", "3{,}14159r"},
    {"sin(pi/6)", "\\sin\\left(\\frac{\\pi}{6}\\right)"},
    {"2^(1/2)", "2^{\\frac{1}{2}}"},
    {"2^(x+1)", "2^{x+1}"},
    {"(a/b)^2", "\\left(\\frac{a}{b}\\right)^{2}"},
    {"acos(x)+asin(x)+atan(x)", "\\arccos(x)+\\arcsin(x)+\\arctan(x)"},
    {"PGCD(12,18)", "\\operatorname{PGCD}(12\\,;\\,18)"},
};

// Rows are numbered by position in the test names, so inserting one renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Formulas, UsualLatex, testing::ValuesIn(usualCases));

struct NumberCase {
    std::string text;
    bool isValue;
    std::string digits;
    int exponent; // 0 when not scientific
    // The sign is kept apart from the digits: -2.5 gives "2,5" and true, while -0 gives "0" and
    // false.
    bool negative;
    friend void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.text; }
};

class UsualNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(UsualNumbers, KeepTheDigitsTheRealHolds) {
    TUsualNumber n = UsualNumber(GetParam().text, GetParam().isValue);
    EXPECT_EQ(n.Digits, GetParam().digits);
    // A zero exponent marks plain writing, so a row cannot expect scientific writing with exponent
    // 0.
    EXPECT_EQ(n.Scientific, GetParam().exponent != 0);
    if (n.Scientific) {
        EXPECT_EQ(n.Exponent, GetParam().exponent);
    }
    EXPECT_EQ(n.Negative, GetParam().negative);
}

// Long values are expected rounded to ten significant digits, and the rounding may carry:
// 9999999999.99 becomes 1 with exponent 10. Small ones turn scientific between 0.0001234, still
// plain, and 0.00001234, written 1,234 with exponent -5.
const NumberCase numberCases[] = {
    {"1.50000000", false, "1,5", 0, false},
    {"-2.50000000", false, "2,5", 0, true},
    {"3.14159000", false, "3,14159", 0, false},
    {"0.83333333", true, "0,83333333", 0, false},
    {"3333333333332.00000000", true, "3,333333333", 12, false},
    {"9999999999.99000000", true, "1", 10, false},
    {"123456789.12300000", true, "123456789,1", 0, false},
    {"99999999999.50000000", true, "1", 11, false},
    {"1.267650600E+30", true, "1,2676506", 30, false},
    {"0.00001234", true, "1,234", -5, false},
    {"0.00012340", true, "0,0001234", 0, false},
    {"-0.00000000", true, "0", 0, false},
    {"12.00000000", true, "12", 0, false},
};

INSTANTIATE_TEST_SUITE_P(Texts, UsualNumbers, testing::ValuesIn(numberCases));

// The minus stands in its own mo element ahead of the fraction, whose numerator is then 3, and the
// entity U+2062 is the invisible times between 2 and x.
TEST(UsualMathml, WritesTheMinusBeforeTheBarAndProductsSideBySide) {
    PNode root = ReadFormula("(-3)/4+2*x");
    // ASSERT leaves the test here on a null root, before the writer uses it.
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(FormulaMathml(root, TWriting::Usual),
              "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mrow><mrow><mo>−</mo><mfrac>"
              "<mn>3</mn><mn>4</mn></mfrac></mrow><mo>+</mo><mrow><mn>2</mn><mo>&#x2062;</mo>"
              "<mi>x</mi></mrow></mrow></math>");
    FreeTree(root);
}

} // namespace
