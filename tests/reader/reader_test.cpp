#include "reader/reader.h"

#include <gtest/gtest.h>

#include "reader/formula_text.h"
#include "tree/ansi.h"
#include "tree/node_store.h"
#include "tree/tree_format.h"

using namespace vorn;

namespace {

struct ReadCase {
    std::string formula;
    std::string tree;
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.formula; }
};

std::string readTree(const std::string& formula) {
    PNode root = ReadFormula(formula);
    if (root == nullptr) return "error " + std::to_string(ErrorCode);
    std::string line = TreeLine(root);
    FreeTree(root);
    return line;
}

class ReaderTrees : public testing::TestWithParam<ReadCase> {};

TEST_P(ReaderTrees, ReadsTheExpectedTree) {
    std::size_t live = LiveNodeCount();
    EXPECT_EQ(readTree(GetParam().formula), GetParam().tree) << GetParam().formula;
    EXPECT_EQ(LiveNodeCount(), live) << "nodes leaked reading " << GetParam().formula;
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, ReaderTrees,
    testing::Values(
        ReadCase{"a+b*c^d", "+(a, *(b, ^(c, d)))"}, ReadCase{"a-b-c", "-(-(a, b), c)"},
        ReadCase{"2^3^2", "^(2, ^(3, 2))"}, ReadCase{"8/4/2", "/(/(8, 4), 2)"},
        ReadCase{"a=b=c", "=(=(a, b), c)"}, ReadCase{"-x", "*(-1, x)"}, ReadCase{"+x", "*(1, x)"},
        ReadCase{"--x", "*(*(-1, -1), x)"}, ReadCase{"3--2", "-(3, -2)"},
        ReadCase{"-(1+2)", "*(-1, +(1, 2))"}, ReadCase{"-x^2", "*(-1, ^(x, 2))"},
        ReadCase{"2^-x", "*(^(2, -1), x)"}, ReadCase{"1/-x", "*(/(1, -1), x)"},
        ReadCase{"-2^2", "^(-2, 2)"}, ReadCase{"2^-3", "^(2, -3)"}, ReadCase{"2.0", "2"},
        ReadCase{"5.", "5"}, ReadCase{"007", "7"}, ReadCase{"2.5", "2.50000000"},
        ReadCase{"-2.5", "-2.50000000"}, ReadCase{"-3", "-3"}, ReadCase{"1000000000", "1000000000"},
        ReadCase{"1.0000000000001", "1"}, ReadCase{"0.1", "0.10000000"}, ReadCase{"x2", "x2"},
        ReadCase{"x.y", "\"x.y\""}, ReadCase{"\xE9t\xE9", "été"}, ReadCase{".5", "\".5\""},
        ReadCase{")", "\")\""}, ReadCase{"max(1;2)", "max(1, 2)"},
        ReadCase{"max(a;b)", "max(\"a;b\")"}, ReadCase{"f(x,y)", "f(x, y)"},
        ReadCase{"sin(x)^2", "^(sin(x), 2)"}, ReadCase{"(a=b", "=(a, b)"},
        ReadCase{"2*(a=b", "=(*(2, a), b)"}, ReadCase{"max(1,2", "max(1, 2)"},
        ReadCase{"2*max(1,2,3,4,5,6)", "*(1, max(2, 3, 4, 5, 6))"},
        ReadCase{"abcdefghijklmnopqrstuvwx+1", "+(abcdefghijklmno, 1)"},
        ReadCase{"max(abcdefghijklmnopqrstuvwx;2)", "max(abcdefghijklmno, 2)"},
        ReadCase{"((((x))))", "x"}, ReadCase{"2*max(1,2,3,4,5,6,7,8", "*(6, max(7, 8))"}));

struct ErrorCase {
    std::string formula;
    int code;
    friend void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.formula; }
};

class ReaderErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ReaderErrors, RefusesWithTheCode) {
    std::size_t live = LiveNodeCount();
    EXPECT_EQ(ReadFormula(GetParam().formula), nullptr) << GetParam().formula;
    EXPECT_EQ(ErrorCode, GetParam().code) << GetParam().formula;
    EXPECT_EQ(LiveNodeCount(), live) << "nodes leaked reading " << GetParam().formula;
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, ReaderErrors,
    testing::Values(ErrorCase{"", 7}, ErrorCase{"1+", 7}, ErrorCase{"(", 7}, ErrorCase{"-", 7},
                    ErrorCase{"1 + 2", 5}, ErrorCase{" 1", 5}, ErrorCase{"2x", 5},
                    ErrorCase{"2(3)", 5}, ErrorCase{"(1)(2)", 5}, ErrorCase{"x:=1", 5},
                    ErrorCase{"abcdefghijklmnopqrstuvwxy", 5}, ErrorCase{"1)", 6},
                    ErrorCase{"1,2", 6}, ErrorCase{"a=b)", 6}, ErrorCase{"(a=b)", 6},
                    ErrorCase{"(1", 8}, ErrorCase{"()", 8}, ErrorCase{"1.2.3", 2},
                    ErrorCase{"1000000001", 9}, ErrorCase{"-1000000001", 9},
                    ErrorCase{std::string(90, '9'), 9}, ErrorCase{"f()", 1}, ErrorCase{"f(x=1)", 1},
                    ErrorCase{"sin(x", 1}, ErrorCase{"abcdefghijklmnopqrstuvwx;", 6},
                    ErrorCase{"1+\t2", 5},
                    // An open call with more than five arguments is freed safely.
                    ErrorCase{"max(1,2,3,4,5,6,7 x", 5}));

// Where reading stopped, counted from 1: the character that could not be
// taken, or one past the end when the line ended too soon.
TEST(ReaderErrorPosition, IsTheCharacterWhereReadingStopped) {
    const struct {
        const char* formula;
        int position;
    } rows[] = {{"1+2x", 4}, {"", 1}, {"1+", 3}, {"(1", 3}, {"a+b)", 4}, {"2*1.2.3", 7}};
    for (const auto& row : rows) {
        EXPECT_EQ(ReadFormula(row.formula), nullptr) << row.formula;
        EXPECT_EQ(ErrorPosition, row.position) << row.formula;
    }
    FreeTree(ReadFormula("1+2"));
    EXPECT_EQ(ErrorPosition, 0);
}

TEST(ReaderMessages, EachCodeHasItsFrenchMessage) {
    const char* expected[] = {"???",
                              "Elément manquant dans la pile.",
                              "Nombre mal écrit.",
                              "Moins unaire.",
                              "Mémoire insuffisante.",
                              "Opération attendue.",
                              "Erreur de syntaxe.",
                              "Expression attendue.",
                              "Erreur de parenthèse.",
                              "Nombre trop grand.",
                              "???"};
    for (int code = 0; code <= 10; ++code) {
        ErrorCode = static_cast<std::int16_t>(code);
        EXPECT_EQ(ErrorMessage(), expected[code]) << code;
    }
}

TEST(ReaderLine, OnlyTheFirst255BytesAreRead) {
    std::string line(255, '0');
    line[0] = '1';
    PNode root = ReadFormula(line + "+");
    EXPECT_EQ(root, nullptr);
    EXPECT_EQ(ErrorCode, 9); // the "+" past byte 255 is never seen
    root = ReadFormula(std::string(254, '(') + "x" + "))");
    EXPECT_EQ(root, nullptr);
    EXPECT_EQ(ErrorCode, 8);
}

TEST(ReaderNodes, CallsAndOperatorsCarryTheirTexts) {
    PNode root = ReadFormula("averyveryverylongname(x)*y");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Text, "\xB7");
    EXPECT_EQ(root->Child[0]->Text, "averyveryverylo");
    EXPECT_EQ(root->Child[0]->Count, 1);
    EXPECT_EQ(root->Child[1]->Text, "y");
    FreeTree(root);
}

// Formula text reads back into the very same tree.
class FormulaTextRoundTrip : public testing::TestWithParam<std::string> {};

TEST_P(FormulaTextRoundTrip, ReadsBackIntoTheSameTree) {
    PNode root = ReadFormula(GetParam());
    ASSERT_NE(root, nullptr) << GetParam();
    std::string text = FormulaText(root);
    PNode again = ReadFormula(Utf8ToAnsi(text));
    ASSERT_NE(again, nullptr) << text;
    EXPECT_EQ(TreeLine(again), TreeLine(root)) << GetParam() << " written as " << text;
    FreeTree(root);
    FreeTree(again);
}

INSTANTIATE_TEST_SUITE_P(Formulas, FormulaTextRoundTrip,
                         testing::Values("a-(b-c)", "(a-b)-c", "2^3^2", "(2^3)^2", "a/(b*c)",
                                         "(a/b)*c", "a*(b/c)", "-x^2", "2^-x", "-2^2", "(-2.5)^x",
                                         "max(1,a+b,c)", "1/(2/3)", "(a+b)^(c-d)", "a-(-3)",
                                         "x^(-1)", "--x", "\xE9t\xE9+.5"));

struct TextCase {
    std::string formula;
    std::string text;
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.formula; }
};

class FormulaTexts : public testing::TestWithParam<TextCase> {};

TEST_P(FormulaTexts, WritesMinimalParentheses) {
    PNode root = ReadFormula(GetParam().formula);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(FormulaText(root), GetParam().text);
    FreeTree(root);
}

INSTANTIATE_TEST_SUITE_P(Formulas, FormulaTexts,
                         testing::Values(TextCase{"a-(b-c)", "a-(b-c)"},
                                         TextCase{"(a-b)-c", "a-b-c"}, TextCase{"2^3^2", "2^3^2"},
                                         TextCase{"(2^3)^2", "(2^3)^2"}, TextCase{"-x", "(-1)*x"},
                                         TextCase{"x=-2.5", "x = (-2.50000000)"},
                                         TextCase{"\xE9t\xE9", "été"}));

} // namespace
