// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/reader.h"

#include <gtest/gtest.h>

#include "tree/ansi.h"
#include "tree/node_store.h"
#include "tree/tree_format.h"

using namespace vorn;

namespace {

// Runs tables of formulas through the reader, one parameterised test per row, and compares the
// tree written on one line, the error code or the position where reading stopped. A formula that
// reads gives a root that the test must free; a refused one gives null and leaves its reason in
// the TReaderError passed in. Separate tests then cover the clearing of an old error, the
// messages, the 255-byte limit and the texts held by the nodes.
struct ReadCase {
    std::string formula;
    std::string tree;
    // Googletest finds this friend by argument-dependent lookup and shows the formula instead of
    // the raw bytes of the struct.
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.formula; }
};

// A refusal is returned as text with its code, so an unexpected one shows up in the comparison
// instead of as a null root being read.
std::string readTree(const std::string& formula) {
    TReaderError error;
    PNode root = ReadFormula(formula, error);
    if (root == nullptr) return "error " + std::to_string(error.ErrorCode);
    std::string line = TreeLine(root);
    FreeTree(root);
    return line;
}

class ReaderTrees : public testing::TestWithParam<ReadCase> {};

TEST_P(ReaderTrees, ReadsTheExpectedTree) {
    EXPECT_EQ(readTree(GetParam().formula), GetParam().tree) << GetParam().formula;
}

// Trees are written operator first. A minus before a digit belongs to the number, so -2^2 is ^(-2,
// 2), but before a name it becomes a factor -1, so -x^2 is *(-1, ^(x, 2)). A name of 24 letters is
// read and cut to 15.
const ReadCase readerTreesFormulas[] = {
    {"a+b*c^d", "+(a, *(b, ^(c, d)))"},
    {"a-b-c", "-(-(a, b), c)"},
    {"2^3^2", "^(2, ^(3, 2))"},
    {"8/4/2", "/(/(8, 4), 2)"},
    {"a=b=c", "=(=(a, b), c)"},
    {"-x", "*(-1, x)"},
    {"+x", "*(1, x)"},
    {"--x", "*(*(-1, -1), x)"},
    {"3--2", "-(3, -2)"},
    {"-(1+2)", "*(-1, +(1, 2))"},
    {"-x^2", "*(-1, ^(x, 2))"},
    {"2^-x", "*(^(2, -1), x)"},
    {"1/-x", "*(/(1, -1), x)"},
    {"-2^2", "^(-2, 2)"},
    {"2^-3", "^(2, -3)"},
    {"2.0", "2"},
    {"5.", "5"},
    {"007", "7"},
    {"2.5", "2.50000000"},
    {"-2.5", "-2.50000000"},
    {"-3", "-3"},
    {"1000000000", "1000000000"},
    {"1.0000000000001", "1"},
    {"0.1", "0.10000000"},
    {"x2", "x2"},
    {"x.y", "\"x.y\""},
    {"\xE9t\xE9", "été"},
    {".5", "\".5\""},
    {")", "\")\""},
    {"max(1;2)", "max(1, 2)"},
    {"max(a;b)", "max(\"a;b\")"},
    {"f(x,y)", "f(x, y)"},
    {"sin(x)^2", "^(sin(x), 2)"},
    {"(a=b", "=(a, b)"},
    {"2*(a=b", "=(*(2, a), b)"},
    {"max(1,2", "max(1, 2)"},
    {"2*max(1,2,3,4,5,6)", "*(1, max(2, 3, 4, 5, 6))"},
    {"abcdefghijklmnopqrstuvwx+1", "+(abcdefghijklmno, 1)"},
    {"max(abcdefghijklmnopqrstuvwx;2)", "max(abcdefghijklmno, 2)"},
    {"((((x))))", "x"},
    {"2*max(1,2,3,4,5,6,7,8", "*(6, max(7, 8))"},
};

INSTANTIATE_TEST_SUITE_P(Formulas, ReaderTrees, testing::ValuesIn(readerTreesFormulas));

struct ErrorCase {
    std::string formula;
    int code;
    friend void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.formula; }
};

class ReaderErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ReaderErrors, RefusesWithTheCode) {
    TReaderError error;
    EXPECT_EQ(ReadFormula(GetParam().formula, error), nullptr) << GetParam().formula;
    EXPECT_EQ(error.ErrorCode, GetParam().code) << GetParam().formula;
}

// The limit on numbers is inclusive: 1000000000 reads, while 1000000001 gives 9. The NUL rows pass
// an explicit length, since a plain literal would end at the NUL, and the 2 stands in its own
// literal so that it does not join the octal escape.
const ErrorCase readerErrorsFormulas[] = {
    {"", 7},
    {"1+", 7},
    {"(", 7},
    {"-", 7},
    {"1 + 2", 5},
    {" 1", 5},
    {"2x", 5},
    {"2(3)", 5},
    {"(1)(2)", 5},
    {"x:=1", 5},
    {"abcdefghijklmnopqrstuvwxy", 5},
    {"1)", 6},
    {"1,2", 6},
    {"a=b)", 6},
    {"(a=b)", 6},
    {"(1", 8},
    {"()", 8},
    {"1.2.3", 2},
    {"1000000001", 9},
    {"-1000000001", 9},
    {std::string(90, '9'), 9},
    {"f()", 1},
    {"f(x=1)", 1},
    {"sin(x", 1},
    {"abcdefghijklmnopqrstuvwx;", 6},
    {"1+\t2", 5},
    // A NUL byte is a control character, not the end of the formula.
    {std::string("1+\0"
                 "2",
                 4),
     5},
    {std::string("1\0", 2), 5},
    {std::string("\0", 1), 5},
    // An open call with more than five arguments is freed safely.
    {"max(1,2,3,4,5,6,7 x", 5},
};

INSTANTIATE_TEST_SUITE_P(Formulas, ReaderErrors, testing::ValuesIn(readerErrorsFormulas));

struct PositionCase {
    std::string formula;
    int position;
    friend void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.formula; }
};

class ReaderErrorPosition : public testing::TestWithParam<PositionCase> {};

// Where reading stopped, counted from 1: the character that could not be
// taken, or one past the end when the line ended too soon.
TEST_P(ReaderErrorPosition, IsTheCharacterWhereReadingStopped) {
    TReaderError error;
    EXPECT_EQ(ReadFormula(GetParam().formula, error), nullptr);
    EXPECT_EQ(error.ErrorPosition, GetParam().position);
}

// In 1+2x the first three characters are taken and x is the fourth, hence 4; 1+ ends after two,
// hence 3.
const PositionCase errorPositions[] = {
    {"1+2x", 4},
    {"", 1},
    {"1+", 3},
    {"(1", 3},
    {"a+b)", 4},
    {"2*1.2.3", 7},
};

INSTANTIATE_TEST_SUITE_P(Formulas, ReaderErrorPosition, testing::ValuesIn(errorPositions));

// A reading that succeeds leaves no error behind, even in a record that held one.
TEST(ReaderErrorPosition, IsClearedByAReadingThatSucceeds) {
    // The record starts filled, so the zero position checked below can only come from the reader
    // resetting it.
    TReaderError error{ReadError::Syntax, 4};
    FreeTree(ReadFormula("1+2", error));
    EXPECT_EQ(error.ErrorCode, ReadError::None);
    EXPECT_EQ(error.ErrorPosition, 0);
}

TEST(ReaderMessages, EachCodeHasItsFrenchMessage) {
    // The index is the code. Codes 0 and 10 lie outside the messages and give the question marks;
    // 3 and 4 occur in no row of the refusal table.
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
    for (int code = 0; code <= 10; ++code)
        EXPECT_EQ(ErrorMessage(static_cast<std::int16_t>(code)), expected[code]) << code;
}

TEST(ReaderLine, OnlyTheFirst255BytesAreRead) {
    std::string line(255, '0');
    // Leading zeros add nothing to a value (007 reads as 7), so the 1 in front is what makes these
    // 255 digits too large.
    line[0] = '1';
    TReaderError error;
    PNode root = ReadFormula(line + "+", error);
    EXPECT_EQ(root, nullptr);
    EXPECT_EQ(error.ErrorCode, 9); // the "+" past byte 255 is never seen
    // The 254 parentheses and x fill the 255 bytes, so both closing ones fall outside and the
    // formula ends with its parentheses open.
    root = ReadFormula(std::string(254, '(') + "x" + "))", error);
    EXPECT_EQ(root, nullptr);
    EXPECT_EQ(error.ErrorCode, 8);
}

TEST(ReaderNodes, CallsAndOperatorsCarryTheirTexts) {
    PNode root = ReadFormula("averyveryverylongname(x)*y");
    ASSERT_NE(root, nullptr);
    // The product node holds the single byte B7, the Latin-1 middle dot, although the formula was
    // typed with an asterisk.
    EXPECT_EQ(root->Text, "\xB7");
    EXPECT_EQ(root->Child[0]->Text, "averyveryverylo");
    EXPECT_EQ(root->Child[0]->Count, 1);
    EXPECT_EQ(root->Child[1]->Text, "y");
    FreeTree(root);
}

} // namespace
