#pragma once
// Conversion between UTF-8 (the edges: command line, window) and the
// Windows-1252 bytes that texts are inside the program.
#include <string>
#include <string_view>

namespace vorn {

// Characters outside Windows-1252 (and malformed UTF-8) become "?".
std::string Utf8ToAnsi(std::string_view utf8);
std::string AnsiToUtf8(std::string_view ansi);
// The Unicode code point of one Windows-1252 byte.
char32_t AnsiToCodePoint(unsigned char c);
// Whether a Windows-1252 byte is a letter (ASCII or accented).
bool IsAnsiLetter(unsigned char c);

} // namespace vorn
