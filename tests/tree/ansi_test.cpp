// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree/ansi.h"

#include <gtest/gtest.h>

using namespace vorn;

namespace {

struct FormulaCase {
    std::string utf8;
    std::string ansi; // when accepted
    char32_t refused; // 0 when accepted
    friend void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.utf8; }
};

class FormulaCharacters : public testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaCharacters, AreConvertedKeptOrRefused) {
    std::string ansi;
    char32_t refused = 0;
    bool accepted = FormulaToAnsi(GetParam().utf8, ansi, refused);
    EXPECT_EQ(accepted, GetParam().refused == 0);
    if (accepted)
        EXPECT_EQ(ansi, GetParam().ansi);
    else
        EXPECT_EQ(refused, GetParam().refused);
}

const FormulaCase FormulaCases[] = {
    {"1+2", "1+2", 0},
    {"été€", "\xE9t\xE9\x80", 0},  // Windows-1252 kept
    {"2×3·4⋅5∗6", "2*3*4*5*6", 0}, // the product signs
    {"1÷2∕3", "1/2/3", 0},         // the quotient signs
    {"−x", "-x", 0},               // the minus sign
    {"2*π", "2*pi", 0},
    {"√2", "", 0x221A}, // signs without one meaning in the language
    {"x≈1", "", 0x2248},
    {"a😀", "", 0x1F600},
    {"1+\xFF", "", MalformedUtf8}, // not UTF-8
    {"\xE2\x88", "", MalformedUtf8},
};

INSTANTIATE_TEST_SUITE_P(Lines, FormulaCharacters, testing::ValuesIn(FormulaCases));

TEST(FormulaCharacters, TheMessageNamesTheCharacter) {
    EXPECT_EQ(RefusedCharacterMessage(0x221A), "Caractère non reconnu : « √ » (U+221A).");
    EXPECT_EQ(RefusedCharacterMessage(0x1F600), "Caractère non reconnu : « 😀 » (U+1F600).");
    EXPECT_EQ(RefusedCharacterMessage(MalformedUtf8),
              "Caractère non reconnu : le texte n'est pas en UTF-8.");
}

// Echoed raw, these act on the terminal (U+009B opens a control sequence) or
// reverse the line that shows them (U+202E).
TEST(FormulaCharacters, ACharacterThatDoesNotPrintIsNamedByItsCodeAlone) {
    EXPECT_EQ(RefusedCharacterMessage(0x9B), "Caractère non reconnu : U+009B.");
    EXPECT_EQ(RefusedCharacterMessage(0x202E), "Caractère non reconnu : U+202E.");
    EXPECT_EQ(RefusedCharacterMessage(0x2028), "Caractère non reconnu : U+2028.");
    EXPECT_EQ(RefusedCharacterMessage(0x200B), "Caractère non reconnu : U+200B.");
    EXPECT_EQ(RefusedCharacterMessage(0xE0041), "Caractère non reconnu : U+E0041.");
    EXPECT_EQ(RefusedCharacterMessage(0x2003), "Caractère non reconnu : U+2003.");
}

} // namespace
