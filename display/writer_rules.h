// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the formula writers (LaTeX, MathML) share: where a child is fenced,
// which calls are drawn specially, which bytes have no character to show.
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

} // namespace vorn
