// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the formula writers (LaTeX, MathML) share: where a child is fenced,
// which calls are drawn specially, which bytes have no character to show.
#include <string>
#include <string_view>

#include "tree/ansi.h"
#include "tree/node.h"

namespace vorn {

enum class TFence : unsigned char { None, Parens, Brackets };

struct TChildPlace {
    TFence fence;
    // Whether a minus sign at the start of the child's text would be misread
    // (a power's base, the right operand of + - and the product).
    bool leading;
};

// The place of child index of parent: fenced where the picture parenthesises
// it, and around a negative number whose sign would otherwise read as an
// operator ("a-(-3)", "(-2.5)^{2}"); parentLeading is the parent's own
// TChildPlace::leading (false at the root).
TChildPlace PlaceChild(const TNode* parent, int index, bool parentLeading);

// A byte of a node's text that has no character to show (a control code, DEL,
// a byte that Windows-1252 leaves undefined); the writers put "?" for it.
bool IsUnprintableAnsi(unsigned char c);

// An ASCII character and the text a writer puts in its place.
struct TEscape {
    unsigned char character;
    char text[20]; // in the table itself, which then needs no relocation
};

// One ASCII character: its text in the table, "?" when it has no character to
// show, else itself.
template <std::size_t N>
void AppendEscapedAscii(std::string& out, unsigned char c, const TEscape (&table)[N]) {
    for (const TEscape& e : table) {
        if (e.character == c) {
            out += e.text;
            return;
        }
    }
    out += IsUnprintableAnsi(c) ? '?' : static_cast<char>(c);
}

// Windows-1252 text appended as UTF-8, each ASCII byte through
// escapeAscii(out, c) and "?" for a byte with no character to show.
template <class EscapeAscii>
void AppendEscapedAnsi(std::string& out, std::string_view ansi, const EscapeAscii& escapeAscii) {
    for (unsigned char c : ansi) {
        if (c < 0x80)
            escapeAscii(out, c);
        else if (IsUnprintableAnsi(c))
            out += '?';
        else
            out += AnsiToUtf8(std::string_view(reinterpret_cast<const char*>(&c), 1));
    }
}

// UTF-8 text appended with each ASCII byte through escapeAscii(out, c).
template <class EscapeAscii>
void AppendEscapedUtf8(std::string& out, std::string_view utf8, const EscapeAscii& escapeAscii) {
    for (unsigned char c : utf8) {
        if (c < 0x80)
            escapeAscii(out, c);
        else
            out += static_cast<char>(c);
    }
}

} // namespace vorn
