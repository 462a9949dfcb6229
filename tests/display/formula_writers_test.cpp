// SPDX-License-Identifier: GPL-3.0-or-later
// The LaTeX and MathML writers: each formula as its picture shows it, with
// the fences that keep the meaning of the tree.
#include <gtest/gtest.h>

#include <string>

#include "display/latex_writer.h"
#include "display/mathml_writer.h"
#include "reader/reader.h"
#include "tests/support/print_function.h"
#include "tree/node_store.h"

namespace vorn {
namespace {

// A formula of the reader; "left = right" and "left ~ right" at the top make
// an equation and an approximation of the two sides, and a side "ERREUR" is
// an error node.
PNode treeOf(const std::string& formula) {
    for (auto [sign, kind] : {std::pair{" ~ ", nkApprox}, std::pair{" = ", nkEqual}}) {
        std::size_t at = formula.rfind(sign);
        if (at != std::string::npos)
            return JoinNodes(treeOf(formula.substr(0, at)), kind, treeOf(formula.substr(at + 3)));
    }
    if (formula != "ERREUR") return ReadFormula(formula);
    PNode error = NewNode();
    error->Kind = nkError;
    return error;
}

std::string math(const std::string& content) {
    return "<math xmlns=\"http://www.w3.org/1998/Math/MathML\">" + content + "</math>";
}

struct WriterCase {
    std::string formula;
    std::string latex;
    std::string mathml; // the content of the <math> element
    friend void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.formula; }
};

class FormulaWriters : public testing::TestWithParam<WriterCase> {};

TEST_P(FormulaWriters, WriteTheFormulaAsItsPictureShowsIt) {
    PNode tree = treeOf(GetParam().formula);
    ASSERT_NE(tree, nullptr) << GetParam().formula;
    EXPECT_EQ(FormulaLatex(tree), GetParam().latex);
    EXPECT_EQ(FormulaMathml(tree), math(GetParam().mathml));
    FreeTree(tree);
}

const std::string F12 = "<mfrac><mn>1</mn><mn>2</mn></mfrac>";

const WriterCase cases[] = {
    {"1/2+x/3",
     "\\frac{1}{2}+\\frac{x}{3}",
     "<mrow>" + F12 + "<mo>+</mo><mfrac><mi>x</mi><mn>3</mn></mfrac></mrow>"},
    // A raised fraction is between brackets, a sum between parentheses.
    {"(1/2)^3",
     "\\left[\\frac{1}{2}\\right]^{3}",
     "<msup><mrow><mo>[</mo>" + F12 + "<mo>]</mo></mrow><mn>3</mn></msup>"},
    {"(a+b)^2*c",
     "(a+b)^{2}\\cdot c",
     "<mrow><msup><mrow><mo>(</mo><mrow><mi>a</mi><mo>+</mo><mi>b</mi></mrow>"
     "<mo>)</mo></mrow><mn>2</mn></msup><mo>\u22C5</mo><mi>c</mi></mrow>"},
    // Tall contents take stretching parentheses; a sum in an exponent
    // and a power as a base are parenthesised as in the picture.
    {"(x^2-1)*2^(a+b)",
     "\\left(x^{2}-1\\right)\\cdot 2^{(a+b)}",
     "<mrow><mrow><mo>(</mo><mrow><msup><mi>x</mi><mn>2</mn></msup><mo>\u2212</mo>"
     "<mn>1</mn></mrow><mo>)</mo></mrow><mo>\u22C5</mo><msup><mn>2</mn><mrow>"
     "<mo>(</mo><mrow><mi>a</mi><mo>+</mo><mi>b</mi></mrow><mo>)</mo></mrow>"
     "</msup></mrow>"},
    {"(2^3)^2+2^3^2",
     "\\left(2^{3}\\right)^{2}+2^{3^{2}}",
     "<mrow><msup><mrow><mo>(</mo><msup><mn>2</mn><mn>3</mn></msup><mo>)</mo>"
     "</mrow><mn>2</mn></msup><mo>+</mo><msup><mn>2</mn><msup><mn>3</mn><mn>2"
     "</mn></msup></msup></mrow>"},
    {"rac(1+rac(x/2))",
     "\\sqrt{1+\\sqrt{\\frac{x}{2}}}",
     "<msqrt><mrow><mn>1</mn><mo>+</mo><msqrt><mfrac><mi>x</mi><mn>2</mn></mfrac>"
     "</msqrt></mrow></msqrt>"},
    {"abs(a-b)^2",
     "\\left|a-b\\right|^{2}",
     "<msup><mrow><mo>|</mo><mrow><mi>a</mi><mo>\u2212</mo><mi>b</mi></mrow>"
     "<mo>|</mo></mrow><mn>2</mn></msup>"},
    // Arguments are always fenced; known names use their commands.
    {"PGCD(12,18)*max(a;b,1/2)",
     "\\operatorname{PGCD}(12,18)\\cdot \\max\\left("
     "\\mathit{a;b},\\frac{1}{2}\\right)",
     "<mrow><mrow><mi>PGCD</mi><mo>&#x2061;</mo><mrow><mo>(</mo><mn>12</mn><mo>,"
     "</mo><mn>18</mn><mo>)</mo></mrow></mrow><mo>\u22C5</mo><mrow><mi>max</mi>"
     "<mo>&#x2061;</mo><mrow><mo>(</mo><mi mathvariant=\"italic\">a;b</mi><mo>,"
     "</mo>" +
         F12 + "<mo>)</mo></mrow></mrow></mrow>"},
    {"f(x)+rac(a,b)",
     "\\operatorname{f}(x)+\\operatorname{rac}(a,b)",
     "<mrow><mrow><mi mathvariant=\"normal\">f</mi><mo>&#x2061;</mo><mrow><mo>(</mo>"
     "<mi>x</mi><mo>)</mo></mrow></mrow><mo>+</mo><mrow><mi>rac</mi><mo>&#x2061;"
     "</mo><mrow><mo>(</mo><mi>a</mi><mo>,</mo><mi>b</mi><mo>)</mo></mrow></mrow>"
     "</mrow>"},
    // A negative number keeps its sign apart from the operators.
    {"-2.5^2-(-3)",
     "(-2.50000000)^{2}-(-3)",
     "<mrow><msup><mrow><mo>(</mo><mrow><mo>\u2212</mo><mn>2.50000000</mn></mrow>"
     "<mo>)</mo></mrow><mn>2</mn></msup><mo>\u2212</mo><mrow><mo>(</mo><mrow><mo>"
     "\u2212</mo><mn>3</mn></mrow><mo>)</mo></mrow></mrow>"},
    {"-3*x+2*-1.5*y",
     "-3\\cdot x+2\\cdot (-1.50000000)\\cdot y",
     "<mrow><mrow><mrow><mo>\u2212</mo><mn>3</mn></mrow><mo>\u22C5</mo><mi>x</mi>"
     "</mrow><mo>+</mo><mrow><mrow><mn>2</mn><mo>\u22C5</mo><mrow><mo>(</mo><mrow>"
     "<mo>\u2212</mo><mn>1.50000000</mn></mrow><mo>)</mo></mrow></mrow><mo>\u22C5"
     "</mo><mi>y</mi></mrow></mrow>"},
    {"2^-3+(-4)/2",
     "2^{-3}+\\frac{-4}{2}",
     "<mrow><msup><mn>2</mn><mrow><mo>\u2212</mo><mn>3</mn></mrow></msup><mo>+</mo>"
     "<mfrac><mrow><mo>\u2212</mo><mn>4</mn></mrow><mn>2</mn></mfrac></mrow>"},
    // Names: one letter as it is, more in italics, specials escaped.
    {"x_1+pi*a#b$c%d&e{f}",
     "\\mathit{x\\_1}+\\pi\\cdot \\mathit{a\\#b\\$c\\%d\\&e\\{f\\}}",
     "<mrow><mi mathvariant=\"italic\">x_1</mi><mo>+</mo><mrow><mi>\u03C0</mi><mo>"
     "\u22C5</mo><mi mathvariant=\"italic\">a#b$c%d&amp;e{f}</mi></mrow></mrow>"},
    {"\\~a<b>+'q\"",
     "\\mathit{\\backslash{}\\sim{}a<b>}+\\mathit{'q\"}",
     "<mrow><mi mathvariant=\"italic\">\\~a&lt;b&gt;</mi><mo>+</mo><mi "
     "mathvariant=\"italic\">&apos;q&quot;</mi></mrow>"},
    {"\xE9t\xE9_1+\xE0(x)",
     "\\textit{\u00E9t\u00E9\\_1}+\\operatorname{\\text{\u00E0}}(x)",
     "<mrow><mi mathvariant=\"italic\">\u00E9t\u00E9_1</mi><mo>+</mo><mrow><mi "
     "mathvariant=\"normal\">\u00E0</mi><mo>&#x2061;</mo><mrow><mo>(</mo><mi>x</mi>"
     "<mo>)</mo></mrow></mrow></mrow>"},
    {"1/0 = ERREUR",
     "\\frac{1}{0} = \\text{ERREUR}",
     "<mrow><mfrac><mn>1</mn><mn>0</mn></mfrac><mo>=</mo><mtext>ERREUR</mtext>"
     "</mrow>"},
    {"x^2-1=(x-1)*(x+1)",
     "x^{2}-1 = (x-1)\\cdot (x+1)",
     "<mrow><mrow><msup><mi>x</mi><mn>2</mn></msup><mo>\u2212</mo><mn>1</mn></mrow>"
     "<mo>=</mo><mrow><mrow><mo>(</mo><mrow><mi>x</mi><mo>\u2212</mo><mn>1</mn>"
     "</mrow><mo>)</mo></mrow><mo>\u22C5</mo><mrow><mo>(</mo><mrow><mi>x</mi><mo>+"
     "</mo><mn>1</mn></mrow><mo>)</mo></mrow></mrow></mrow>"},
    {"1/2-1 = (-1)/2 ~ -0.5",
     "\\frac{1}{2}-1 = \\frac{-1}{2} \\approx -0.50000000",
     "<mrow><mrow><mrow>" + F12 +
         "<mo>\u2212</mo><mn>1</mn></mrow><mo>=</mo><mfrac><mrow><mo>\u2212</mo><mn>1"
         "</mn></mrow><mn>2</mn></mfrac></mrow><mo>\u2248</mo><mrow><mo>\u2212</mo>"
         "<mn>0.50000000</mn></mrow></mrow>"},
};

INSTANTIATE_TEST_SUITE_P(Cases, FormulaWriters, testing::ValuesIn(cases));

// A value beyond the fixed-point range carries an exponent (1.000000000E+30),
// which LaTeX would read as a product with a name E.
TEST(FormulaWriters, AValueWithAnExponentIsAPowerOfTenInLatex) {
    struct {
        PNode tree;
        const char* latex;
    } cases[] = {
        {JoinNodes(ReadFormula("10^30"), nkApprox, NewReal(1e30)),
         "10^{30} \\approx 1.000000000\\cdot 10^{30}"},
        {JoinNodes(ReadFormula("x"), nkApprox, NewReal(-1e38)),
         "x \\approx -1.00000000\\cdot 10^{38}"},
        {JoinNodes(NewReal(1e30), nkPower, NewInteger(2)), "(1.000000000\\cdot 10^{30})^{2}"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(FormulaLatex(c.tree), c.latex);
        FreeTree(c.tree);
    }
}

// A message in place of a formula: LaTeX that compiles, MathML that parses,
// its UTF-8 kept and its special characters escaped.
TEST(FormulaWriters, AMessageIsTextInBothWriters) {
    EXPECT_EQ(MessageLatex("Erreur 5 : Opération attendue."),
              "\\text{Erreur 5 : Opération attendue.}");
    EXPECT_EQ(MessageLatex("« √ » {a_b} 50% ^"),
              "\\text{« √ » \\{a\\_b\\} 50\\% \\textasciicircum{}}");
    EXPECT_EQ(MessageLatex("--solve=NOM"), "\\text{-{}-{}solve=NOM}");
    EXPECT_EQ(MessageMathml("a<b & « c »"),
              "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><merror><mtext>a&lt;b "
              "&amp; « c »</mtext></merror></math>");
}

TEST(FormulaWriters, ANilTreeGivesNothing) {
    EXPECT_EQ(FormulaLatex(nullptr), "");
    EXPECT_EQ(FormulaMathml(nullptr), "");
}

// Each name of the function table is spelt as its row says, for a call of two
// arguments (rac and abs of one argument are drawn instead).
class FunctionSpelling : public testing::TestWithParam<TFunction> {};

TEST_P(FunctionSpelling, IsTheRowsInBothWriters) {
    const TFunction& row = GetParam();
    PNode call = ReadFormula(std::string(row.name) + "(a,b)");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(FormulaLatex(call), std::string(row.latex) + "(a,b)");
    std::string name = row.mathml.size() == 1 ? "<mi mathvariant=\"normal\">" : "<mi>";
    EXPECT_EQ(FormulaMathml(call),
              math("<mrow>" + name + std::string(row.mathml) +
                   "</mi><mo>&#x2061;</mo><mrow><mo>(</mo><mi>a</mi><mo>,</mo><mi>b</mi><mo>)</mo>"
                   "</mrow></mrow>"));
    FreeTree(call);
}

INSTANTIATE_TEST_SUITE_P(Rows, FunctionSpelling, testing::ValuesIn(FunctionTable));

} // namespace
} // namespace vorn
