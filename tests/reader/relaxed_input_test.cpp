// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/relaxed_input.h"

#include <gtest/gtest.h>

#include "reader/reader.h"
#include "reader/reader_hints.h"
#include "tree/ansi.h"
#include "tree/node_store.h"

using namespace vorn;

namespace {

// Lines as a student would type them go through RelaxFormulaLine, and the rewritten text must then
// also convert to ANSI and parse, so a rewriting that looks right but cannot be read still fails.
// Refused lines take another path: ReadFormula reports an error code and a position, and
// ReaderHint turns these, with the line itself, into a French sentence that is compared in full.
// The hint cases are parsed without the rewriting, so a line such as 2x is accepted in the first
// table and refused in the second.
struct RelaxCase {
    std::string typed;
    std::string read; // the line the reader is given
    friend void PrintTo(const RelaxCase& c, std::ostream* os) { *os << c.typed; }
};

// Whether the reader takes a UTF-8 line.
bool reads(const std::string& utf8) {
    std::string ansi;
    char32_t refused;
    // Conversion comes first because the reader takes the ANSI line. When it fails there is no
    // tree yet, hence nothing to free; the refused character is dropped, since the caller wants a
    // yes or no.
    if (!FormulaToAnsi(utf8, ansi, refused)) return false;
    PNode root = ReadFormula(ansi);
    if (root == nullptr) return false;
    FreeTree(root);
    return true;
}

class RelaxedLines : public testing::TestWithParam<RelaxCase> {};

// Lines typed as students type them, each read as meant.
TEST_P(RelaxedLines, AreReadAsMeant) {
    TRelaxedLine line = RelaxFormulaLine(GetParam().typed);
    EXPECT_EQ(line.Text, GetParam().read);
    // The flag is derived from the two strings, so a case with equal strings also demands that the
    // line is reported as unchanged.
    EXPECT_EQ(line.Changed, GetParam().read != GetParam().typed);
    EXPECT_TRUE(reads(line.Text)) << line.Text;
}

// Several rows come in pairs that fix a boundary. The comma in 1,5+2 is a decimal one, also inside
// plain parentheses, but in max(1,5) it separates arguments. x2 stays a name while 2e is a
// product. A root takes its operand with the exponent, √x² giving rac(x^2), but not a following
// factor, √2x giving rac(2)*x. 2×3 keeps its sign, whereas 2x×3, which needs a star anyway, gets
// plain signs throughout.
const RelaxCase studentLines[] = {
    {"2x", "2*x"},
    {"2x+1", "2*x+1"},
    {"3x^2-5x+2", "3*x^2-5*x+2"},
    {"2(3+1)", "2*(3+1)"},
    {"2(x+1)", "2*(x+1)"},
    {"3rac(2)", "3*rac(2)"},
    {"2pi", "2*pi"},
    {"2pi*r", "2*pi*r"},
    {"2sin(x)", "2*sin(x)"},
    {"(a+b)(a-b)", "(a+b)*(a-b)"},
    {"(x+1)x", "(x+1)*x"},
    {"(x+1)2", "(x+1)*2"},
    {"(x-1)(x+2)(x-3)", "(x-1)*(x+2)*(x-3)"},
    {"2πx", "2*pi*x"},
    {"πr²", "pi*r^2"},
    {"2 x", "2*x"},
    {"a b", "a*b"},
    {"1 + 2", "1+2"},
    {" 1/2 + 1/3 ", "1/2+1/3"},
    {"(a + b)^2", "(a+b)^2"},
    {"sin (x)", "sin(x)"},
    {"x²", "x^2"},
    {"x²*x", "x^2*x"},
    {"x²+2x+1", "x^2+2*x+1"},
    {"(a+b)³", "(a+b)^3"},
    {"x⁻¹", "x^(-1)"},
    {"10²³", "10^23"},
    {"2⁴", "2^4"},
    {"x²y", "x^2*y"},
    {"x²(x+1)", "x^2*(x+1)"},
    {"√2", "rac(2)"},
    {"√x", "rac(x)"},
    {"√(x+1)", "rac(x+1)"},
    {"2√3", "2*rac(3)"},
    {"√12+√27", "rac(12)+rac(27)"},
    {"1/√2", "1/rac(2)"},
    {"√x²", "rac(x^2)"},
    {"√√2", "rac(rac(2))"},
    {"√ 2", "rac(2)"},
    {"√2x", "rac(2)*x"},
    {"1,5+2", "1.5+2"},
    {"(1,5+2)*3", "(1.5+2)*3"},
    {"2,5x", "2.5*x"},
    {"0,1+0,2", "0.1+0.2"},
    {"3,14159*r", "3.14159*r"},
    {"max(1,5)", "max(1,5)"},
    {"max(1,5)+2x", "max(1,5)+2*x"},
    {"f(x)", "f(x)"},
    {"a;b", "a;b"},
    {"2.5", "2.5"},
    {"x2", "x2"},
    {"e2", "e2"},
    {"2e", "2*e"},
    {"1/2+1/3", "1/2+1/3"},
    {"(a+b)^2", "(a+b)^2"},
    {"x^2-5*x+6", "x^2-5*x+6"},
    {"2×3", "2×3"},
    {"2x×3", "2*x*3"},
    {"x−1", "x−1"},
    {"2x−1", "2*x-1"},
    {"cos(π/3)", "cos(pi/3)"},
    {"2(x+1)²", "2*(x+1)^2"},
};

INSTANTIATE_TEST_SUITE_P(Students, RelaxedLines, testing::ValuesIn(studentLines));

// A comma between digits that separates arguments is reported, for the
// status line to say how it was read.
TEST(RelaxedCommas, ACommaBetweenDigitsInACallIsReported) {
    // The report needs both a call and digits on the two sides: 1,5+2 has no call, and max(a,b)
    // has no digits.
    EXPECT_TRUE(RelaxFormulaLine("max(1,5)").CommaSeparator);
    EXPECT_FALSE(RelaxFormulaLine("1,5+2").CommaSeparator);
    EXPECT_FALSE(RelaxFormulaLine("max(a,b)").CommaSeparator);
}

// A √ with nothing to take, and a lone ⁻, stay for the refusal to name them.
TEST(RelaxedSigns, WithoutAnOperandStayAsTyped) {
    EXPECT_EQ(RelaxFormulaLine("√").Text, "√");
    EXPECT_EQ(RelaxFormulaLine("2+√").Text, "2+√");
    // A raised minus becomes an exponent when a digit follows, as x⁻¹ gives x^(-1) in the table
    // above; here no digit follows.
    EXPECT_EQ(RelaxFormulaLine("x⁻").Text, "x⁻");
}

// The rewriting never cuts: a line that grows past the limit is the caller's
// to refuse.
TEST(RelaxedLength, ALongLineIsNeverCut) {
    std::string typed;
    for (int k = 0; k < 100; ++k)
        typed += "2x+";
    typed += "1";
    // Each of the 100 terms gains one star and the final 1 gains none, so 301 typed characters
    // become 401.
    EXPECT_EQ(RelaxFormulaLine(typed).Text.size(), typed.size() + 100);
}

struct HintCase {
    std::string line; // the Windows-1252 line read without the rewriting
    std::string hint;
    friend void PrintTo(const HintCase& c, std::ostream* os) { *os << c.line; }
};

class ReaderHints : public testing::TestWithParam<HintCase> {};

TEST_P(ReaderHints, SayWhatTheFormulaNeeds) {
    TReaderError error;
    PNode root = ReadFormula(GetParam().line, error);
    // A tree here would mean that the line was accepted and the error does not describe a refusal,
    // so the test stops before asking for a hint.
    ASSERT_EQ(root, nullptr);
    EXPECT_EQ(ReaderHint(GetParam().line, error.ErrorCode, error.ErrorPosition), GetParam().hint);
}

// Positions in the sentences count from 1: in 2*(x+1 the open parenthesis is character 3. Some
// hints rebuild the whole line, as for (a+b)(a-b), others just the number concerned: 2+1,25*x
// yields 1.25. 1000000001 lies one above the integer limit, and the alphabet has 26 letters
// against the 24 allowed in a name.
const HintCase hintCases[] = {
    {"2x", "Pour un produit, écrivez 2*x."},
    {"(a+b)(a-b)", "Pour un produit, écrivez (a+b)*(a-b)."},
    {"1,5", "Le séparateur décimal est le point : 1.5."},
    {"2+1,25*x", "Le séparateur décimal est le point : 1.25."},
    {"a,b", "La virgule sépare les arguments d'une fonction, comme dans max(1,2)."},
    {"1+2)", "La parenthèse fermante du caractère 4 n'a pas de parenthèse ouvrante."},
    {"2*(x+1", "La parenthèse ouverte au caractère 3 n'est pas fermée : ajoutez « ) »."},
    {"", "Tapez une formule, par exemple 1/2+1/3."},
    {"1+", "Il manque un nombre ou un nom après « + »."},
    {"1 + 2", "Les espaces ne sont pas permis : écrivez 1+2."},
    {"x:=1", "Le signe « : » n'existe pas dans les formules ; une égalité s'écrit =."},
    {"1.2.3", "Un nombre s'écrit avec un seul point décimal, comme 1.25."},
    {"1000000001",
     "Un nombre ne dépasse pas 1000000000 ; pour un plus grand, écrivez une "
     "puissance, comme 10^12."},
    {"abcdefghijklmnopqrstuvwxyz", "Un nom a au plus 24 caractères."},
};

INSTANTIATE_TEST_SUITE_P(Errors, ReaderHints, testing::ValuesIn(hintCases));

TEST(RefusedCharacterHints, NameTheSignOfTheLanguage) {
    EXPECT_EQ(RefusedCharacterHint(0x221A), "Pour une racine carrée, écrivez rac(…) : rac(2).");
    // The argument is a Unicode code point, here the superscript four, and its digit is carried
    // into the sentence as ^4 and x^4.
    EXPECT_EQ(RefusedCharacterHint(0x2074), "Pour une puissance, écrivez ^4 : x^4.");
    EXPECT_EQ(RefusedCharacterHint(0x207B), "Pour une puissance négative, écrivez ^(-1) : x^(-1).");
    EXPECT_EQ(RefusedCharacterHint(0x263A), "");
}

} // namespace
