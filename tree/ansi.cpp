// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree/ansi.h"

#include <cstdio>

namespace vorn {

namespace {

// Code points of the bytes 0x80..0x9F; 0 where Windows-1252 has no character.
constexpr char16_t HighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The lead byte carries the length mark and the top bits, and the bytes after it hold six bits
// apiece. U+00E9 takes the second branch: 0xE9 >> 6 is 3, giving 0xC3, and the low six bits, 0x29,
// give 0xA9.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Outside 0x80..0x9F a byte equals its code point, so only that block needs the table: U+20AC sits
// at index 0 and becomes 0x80. The result '?' is ambiguous, being both the fallback and a real
// question mark; inAnsi tells them apart.
char codePointToAnsi(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i)
        if (HighControls[i] != 0 && HighControls[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    // The caller must pass i below s.size(). At least this one byte is consumed even when it is
    // malformed, so loops that decode until the end terminate.
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int more = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : -1;
    if (more < 0) return MalformedUtf8;
    // Drops the length mark of the lead byte: for 0xE2 two bytes follow, the mask is 0x3F >> 2 =
    // 0x0F, and 2 remains.
    char32_t cp = c & (0x3F >> more);
    for (int k = 0; k < more; ++k) {
        // The byte that breaks a sequence is not consumed, so the next call starts on it: 0xC3
        // 0x41 gives MalformedUtf8, then 'A'.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return MalformedUtf8;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    // The smallest code point that needs each length, indexed by the number of continuation bytes.
    // It rejects overlong forms: 0xE0 0x80 0x80 decodes to 0, below 0x800. Surrogates and values
    // past U+10FFFF are refused as well.
    static constexpr char32_t Least[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < Least[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return MalformedUtf8;
    return cp;
}

namespace {

// The signs that a formula may be written with and that have one meaning in
// the language; the Windows-1252 signs among them would otherwise be names.
struct TSign {
    char32_t codePoint;
    // Room for two characters and the terminating zero, as "pi" needs.
    char text[3];
};
constexpr TSign FormulaSigns[] = {
    {0x2212, "-"},  // − minus sign
    {0x00D7, "*"},  // × multiplication sign
    {0x00B7, "*"},  // · middle dot
    {0x22C5, "*"},  // ⋅ dot operator
    {0x2217, "*"},  // ∗ asterisk operator
    {0x00F7, "/"},  // ÷ division sign
    {0x2215, "/"},  // ∕ division slash
    {0x03C0, "pi"}, // π
};

// The pointer leads into the static table, so it stays valid; null means that the code point is no
// sign.
const char* formulaSign(char32_t cp) {
    for (const TSign& s : FormulaSigns)
        if (s.codePoint == cp) return s.text;
    return nullptr;
}

bool inAnsi(char32_t cp) {
    return cp != MalformedUtf8 && (codePointToAnsi(cp) != '?' || cp == '?');
}

// Characters that show nothing or act on the terminal rather than print: the
// controls (Cc), the format characters (Cf: bidirectional overrides,
// zero-width joiners, the byte-order mark, tags) and the separators (Zs, Zl,
// Zp) outside Windows-1252.
struct TRange {
    // Both ends belong to the range.
    char32_t first, last;
};
constexpr TRange Unprintable[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x08E2, 0x08E2},   {0x1680, 0x1680},
    {0x180E, 0x180E},   {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x2064},
    {0x2066, 0x206F},   {0x3000, 0x3000},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

bool isPrintable(char32_t cp) {
    for (const TRange& r : Unprintable)
        if (cp >= r.first && cp <= r.last) return false;
    return true;
}

} // namespace

// A byte without a character in the table stands for itself, 0x81 giving U+0081. That does not
// survive the way back, where codePointToAnsi turns U+0081 into '?'.
char32_t AnsiToCodePoint(unsigned char c) {
    if (c >= 0x80 && c < 0xA0) return HighControls[c - 0x80] ? HighControls[c - 0x80] : c;
    return c;
}

std::string Utf8ToAnsi(std::string_view utf8) {
    std::string out;
    // Enough for the whole result, since each byte written uses up at least one byte read.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
        out += codePointToAnsi(DecodeUtf8(utf8, i));
    return out;
}

bool FormulaToAnsi(std::string_view utf8, std::string& ansi, char32_t& refused) {
    ansi.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = DecodeUtf8(utf8, i);
        // Signs are looked up first because × and ÷ also exist in Windows-1252 and would otherwise
        // pass through inAnsi unconverted.
        if (const char* sign = formulaSign(cp)) {
            ansi += sign;
        } else if (inAnsi(cp)) {
            ansi += codePointToAnsi(cp);
        } else {
            // Written only on failure; after success the caller's value is untouched.
            refused = cp;
            return false;
        }
    }
    return true;
}

std::string RefusedCharacterMessage(char32_t refused) {
    // Tested first, as this marker lies beyond Unicode and has neither a code nor a glyph to show.
    if (refused == MalformedUtf8) return "Caractère non reconnu : le texte n'est pas en UTF-8.";
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(refused));
    if (!isPrintable(refused)) return "Caractère non reconnu : " + std::string(code) + ".";
    std::string shown;
    appendUtf8(shown, refused);
    return "Caractère non reconnu : « " + shown + " » (" + code + ").";
}

std::string AnsiToUtf8(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size());
    // The loop variable is unsigned so that bytes from 0x80 up index the table correctly rather
    // than turning negative.
    for (unsigned char c : ansi)
        appendUtf8(out, AnsiToCodePoint(c));
    return out;
}

bool IsAnsiLetter(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    switch (c) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:
        return true;
    default:
        // From 0xC0 up all are letters except × (0xD7) and ÷ (0xF7).
        return c >= 0xC0 && c != 0xD7 && c != 0xF7;
    }
}

} // namespace vorn
