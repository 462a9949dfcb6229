// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/reader_hints.h"

#include <vector>

#include "reader/reader.h"
#include "reader/relaxed_input.h"
#include "tree/ansi.h"

namespace vorn {

namespace {

// A line longer than this is not repeated whole inside a hint.
constexpr std::size_t ShownLineLength = 30;
// The reader takes at most this many characters for one name.
constexpr int NameLength = 24;

bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
// 0xA0 is the no-break space of Windows-1252, the encoding in which these helpers see the line.
bool isBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == 0xA0;
}
// A point counts on both sides, here and in endsOperand, since a number may begin or end with one.
bool startsOperand(unsigned char c) {
    return isDigit(c) || IsAnsiLetter(c) || c == '(' || c == '.';
}
bool endsOperand(unsigned char c) {
    return isDigit(c) || IsAnsiLetter(c) || c == ')' || c == '.';
}
// Testing c > ' ' also rejects the 0 that at() gives outside the line, so a scan over a name stops
// at either end of it. Bytes from 0x80 up pass, since c is unsigned.
bool inName(unsigned char c) {
    return c > ' ' &&
           std::string_view(":=()+-*/^,").find(static_cast<char>(c)) == std::string_view::npos;
}

// The character at a position from 1, or 0 outside the line.
unsigned char at(std::string_view line, int position) {
    // Callers probe the neighbours of a position without checking bounds: the 0 is no digit,
    // letter, blank or sign, so their tests simply fail there.
    return position >= 1 && position <= static_cast<int>(line.size())
               ? static_cast<unsigned char>(line[position - 1])
               : 0;
}

std::string quoted(unsigned char c) {
    return "« " + AnsiToUtf8(std::string(1, char(c))) + " »";
}

// Blanks go while the line is still one byte per character; the result is UTF-8, as the hints are.
std::string withoutBlanks(std::string_view line) {
    std::string out;
    for (unsigned char c : line)
        if (!isBlank(c)) out += static_cast<char>(c);
    return AnsiToUtf8(out);
}

// Needs a character on each side of the gap, so position is at least 2 and within the line;
// operatorExpectedHint has tested both. "2x" stopped at 2 gives "2*x".
std::string productHint(std::string_view line, int position) {
    if (line.size() <= ShownLineLength)
        return "Pour un produit, écrivez " +
               AnsiToUtf8(std::string(line.substr(0, position - 1)) + "*" +
                          std::string(line.substr(position - 1))) +
               ".";
    return "Pour un produit, écrivez le signe * entre " + quoted(at(line, position - 1)) + " et " +
           quoted(at(line, position)) + ".";
}

// Counts the name characters just before the position. With 24 of them before position 25, the run
// starts at 1; if it starts with a digit it is a long number, not a name.
bool endsLongName(std::string_view line, int position) {
    int run = 0;
    for (int p = position - 1; p >= 1 && inName(at(line, p)); --p)
        ++run;
    return run >= NameLength && !isDigit(at(line, position - run));
}

// The order of the tests matters. A tab is also below ' ', so blanks come before control
// characters; and the 25th letter of a name follows another letter, so the long name must be ruled
// out before a product is proposed.
std::string operatorExpectedHint(std::string_view line, int position) {
    unsigned char c = at(line, position), before = at(line, position - 1);
    if (isBlank(c)) return "Les espaces ne sont pas permis : écrivez " + withoutBlanks(line) + ".";
    if (c < ' ') return "La formule contient un caractère de contrôle : effacez-le.";
    if (c == ':') return "Le signe « : » n'existe pas dans les formules ; une égalité s'écrit =.";
    if (endsLongName(line, position)) return "Un nom a au plus 24 caractères.";
    if (startsOperand(c) && endsOperand(before)) return productHint(line, position);
    return "Après " + quoted(before) +
           ", la formule attend un signe d'opération (+ - * / ^) ou une parenthèse fermante.";
}

// The number written with a decimal comma at `position`: "1,5" → "1.5".
std::string pointedNumber(std::string_view line, int position) {
    // Both neighbours must be digits, as syntaxHint checks. In "x+12,34" with position 5, start
    // goes back to 3 and end on to 7, which cuts out "12,34"; the index 5 - 3 = 2 is then the
    // comma.
    int start = position - 1, end = position + 1;
    while (isDigit(at(line, start - 1)))
        --start;
    while (isDigit(at(line, end + 1)))
        ++end;
    std::string number(line.substr(start - 1, end - start + 1));
    number[position - start] = '.';
    return number;
}

std::string syntaxHint(std::string_view line, int position) {
    unsigned char c = at(line, position);
    if (c == ',' || c == ';') {
        if (isDigit(at(line, position - 1)) && isDigit(at(line, position + 1)))
            return "Le séparateur décimal est le point : " + pointedNumber(line, position) + ".";
        return "La virgule sépare les arguments d'une fonction, comme dans max(1,2).";
    }
    if (c == ')')
        return "La parenthèse fermante du caractère " + std::to_string(position) +
               " n'a pas de parenthèse ouvrante.";
    return "";
}

// Each ")" cancels the latest "(" still open, and one with no partner is ignored. What remains is
// unclosed, and the outermost is named: "(1+(2" leaves 1 and 4, and the hint says 1.
std::string unclosedHint(std::string_view line) {
    std::vector<int> open;
    for (int p = 1; p <= static_cast<int>(line.size()); ++p) {
        if (at(line, p) == '(') open.push_back(p);
        if (at(line, p) == ')' && !open.empty()) open.pop_back();
    }
    if (open.empty()) return "";
    return "La parenthèse ouverte au caractère " + std::to_string(open.front()) +
           " n'est pas fermée : ajoutez « ) ».";
}

// Looks back from the stop to the last character that is not a blank: "1+ " stopped at 4 names the
// "+". Nothing but blanks before the stop gets the example formula instead.
std::string expressionExpectedHint(std::string_view line, int position) {
    int p = position - 1;
    while (p >= 1 && isBlank(at(line, p)))
        --p;
    if (p < 1) return "Tapez une formule, par exemple 1/2+1/3.";
    return "Il manque un nombre ou un nom après " + quoted(at(line, p)) + ".";
}

} // namespace

std::string ReaderHint(std::string_view ansiLine, int code, int position) {
    switch (code) {
    case ReadError::OperatorExpected:
        return operatorExpectedHint(ansiLine, position);
    case ReadError::Syntax:
        return syntaxHint(ansiLine, position);
    case ReadError::Parenthesis:
        // The position is not passed on: the parser raises this error once the tokens have run
        // out, so the "(" has to be searched for in the whole line.
        return unclosedHint(ansiLine);
    case ReadError::ExpressionExpected:
        return expressionExpectedHint(ansiLine, position);
    case ReadError::BadNumber:
        return "Un nombre s'écrit avec un seul point décimal, comme 1.25.";
    case ReadError::NumberTooLarge:
        return "Un nombre ne dépasse pas 1000000000 ; pour un plus grand, écrivez une "
               "puissance, comme 10^12.";
    case ReadError::MissingElement:
        return "Une fonction attend ses arguments entre ses parenthèses, comme sin(x).";
    default:
        return "";
    }
}

std::string RefusedCharacterHint(char32_t refused) {
    // The superscript minus is no digit, so it falls through to the switch, where its exponent is
    // shown in parentheses.
    if (int d = SuperscriptDigit(refused); d >= 0)
        return "Pour une puissance, écrivez ^" + std::to_string(d) + " : x^" + std::to_string(d) +
               ".";
    switch (refused) {
    case 0x221A:
        return "Pour une racine carrée, écrivez rac(…) : rac(2).";
    case 0x207B:
        return "Pour une puissance négative, écrivez ^(-1) : x^(-1).";
    default:
        return "";
    }
}

} // namespace vorn
