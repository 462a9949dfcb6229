// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversion between UTF-8 (the edges: command line, window) and the
// Windows-1252 bytes that texts are inside the program.
#include <string>
#include <string_view>

namespace vorn {

// Characters outside Windows-1252 (and malformed UTF-8) become "?".
std::string Utf8ToAnsi(std::string_view utf8);

// A formula typed or given in UTF-8, as the reader takes it: the signs with one
// meaning in the formula language are converted (− to -, ×, · and ⋅ to *, ÷ and
// ∕ to /, π to pi) and the rest is held in Windows-1252. False, with the first
// character that the language cannot hold in `refused` (MalformedUtf8 for
// bytes that are not UTF-8), when there is one; ansi is then what came before.
bool FormulaToAnsi(std::string_view utf8, std::string& ansi, char32_t& refused);
inline constexpr char32_t MalformedUtf8 = 0x110000;
// The French message that names a refused character:
// "Caractère non reconnu : « √ » (U+221A).", and for a character that does
// not print (a control, format or separator character) its code alone:
// "Caractère non reconnu : U+202E."
std::string RefusedCharacterMessage(char32_t refused);

std::string AnsiToUtf8(std::string_view ansi);
// Decodes the UTF-8 sequence at s[i] and moves i past it; MalformedUtf8 for
// bytes that are not UTF-8.
char32_t DecodeUtf8(std::string_view s, std::size_t& i);
// The Unicode code point of one Windows-1252 byte.
char32_t AnsiToCodePoint(unsigned char c);
// Whether a Windows-1252 byte is a letter (ASCII or accented).
bool IsAnsiLetter(unsigned char c);

} // namespace vorn
