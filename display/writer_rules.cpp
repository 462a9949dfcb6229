// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/writer_rules.h"

#include "display/layout_node.h"
#include "tree/ansi.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

bool isNegativeNumber(const TNode* node) {
    if (node->Kind == nkInteger) return node->Value < 0;
    return node->Kind == nkReal && !node->Text.empty() && node->Text[0] == '-';
}

// Whether the text of child index starts right after a sign or a base's
// opening: a leading minus there would be read as part of the operator.
bool misreadable(const TNode* parent, int index, bool parentLeading) {
    switch (parent->Kind) {
    case nkPower:
        return index == 0;
    case nkPlus:
    case nkMinus:
    case nkTimes:
        return index == 1 || parentLeading;
    case nkEqual:
    case nkApprox:
        return index == 0 && parentLeading;
    default:
        return false; // fractions, calls: the child starts its own box
    }
}

} // namespace

TChildPlace PlaceChild(const TNode* parent, int index, bool parentLeading) {
    const TNode* child = parent->Child[index];
    if (IsBinaryKind(child->Kind) && KindPrecedence[child->Kind] < ChildLevel(parent->Kind, index))
        return {child->Kind == nkDivide ? TFence::Brackets : TFence::Parens, false};
    bool leading = misreadable(parent, index, parentLeading);
    if (leading && isNegativeNumber(child)) return {TFence::Parens, false};
    return {TFence::None, leading};
}

bool IsUnprintableAnsi(unsigned char c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0 && AnsiToCodePoint(c) == c);
}

} // namespace vorn
