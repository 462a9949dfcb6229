// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/layout_node.h"

#include <algorithm>
#include <string>

#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

// Stores a measure in a 16-bit field, cut to 16 bits as the field holds it;
// the canvas's picture is then unusable.
void put(TCanvas& canvas, std::int16_t& field, int value) {
    if (value < INT16_MIN || value > INT16_MAX) canvas.layoutOverflowed = true;
    field = static_cast<std::int16_t>(value);
}

void layoutLocal(TCanvas& canvas, PNode node, std::uint8_t level);

void layoutLeaf(TCanvas& canvas, PNode node) {
    const int h = canvas.HalfCharHeight;
    if (node->Kind == nkInteger) IntegerText(node);
    if (node->Kind == nkError) node->Text = ErrorText;
    node->BaseY = node->Ascent = node->Descent = static_cast<std::int16_t>(h);
    if (node->Kind == nkName && node->Text == PiName)
        put(canvas, node->Width, 2 * canvas.HalfCharWidth);
    else
        put(canvas, node->Width, canvas.TextWidth(node->Text));
}

void layoutText(TCanvas& canvas, PNode node) {
    node->BaseY = node->Ascent = node->Descent = canvas.HalfCharHeight;
    put(canvas, node->Width, canvas.TextWidth(LongTextOf(node)));
}

} // namespace

int SignWidth(TCanvas& canvas, const TNode* node) {
    const int w = canvas.HalfCharWidth;
    switch (node->Kind) {
    case nkTimes:
        return 2 * w;
    case nkEquivalent:
        return 6 * w;
    case nkJoin:
        return canvas.TextWidth(node->Text);
    default:
        return 4 * w;
    }
}

namespace {

// Both operands sit on the operator's axis, side by side with the sign between.
void layoutBinary(TCanvas& canvas, PNode node) {
    const int w = canvas.HalfCharWidth;
    const std::uint8_t kp = KindPrecedence[node->Kind];
    if (node->Kind != nkJoin) node->Text = std::string_view(&KindChar[node->Kind], 1);
    int width = SignWidth(canvas, node);
    if (kp < node->Level) width += 4 * w;
    PNode c0 = node->Child[0];
    PNode c1 = node->Child[1];
    layoutLocal(canvas, c0, ChildLevel(node->Kind, 0));
    layoutLocal(canvas, c1, ChildLevel(node->Kind, 1));
    node->BaseY = std::max(c0->BaseY, c1->BaseY);
    node->Ascent = std::max(c0->Ascent, c1->Ascent);
    node->Descent = std::max(c0->Descent, c1->Descent);
    put(canvas, node->Width, width + c0->Width + c1->Width);
}

// The numerator keeps the fraction's reference line, the denominator goes
// below the bar.
void layoutDivide(TCanvas& canvas, PNode node) {
    const int w = canvas.HalfCharWidth;
    node->Text = "/";
    PNode c0 = node->Child[0];
    PNode c1 = node->Child[1];
    layoutLocal(canvas, c0, ChildLevel(nkDivide, 0));
    layoutLocal(canvas, c1, ChildLevel(nkDivide, 1));
    put(canvas, node->BaseY, c0->Ascent + c0->Descent);
    put(canvas, node->Ascent, c0->Ascent + c0->Descent + 2);
    put(canvas, node->Descent, c1->Ascent + c1->Descent + 2);
    int width = std::max(c0->Width, c1->Width) + 2;
    if (KindPrecedence[nkDivide] < node->Level) width += 4 * w;
    put(canvas, node->Width, width);
}

// The exponent keeps the power's reference line; the base goes below it.
void layoutPower(TCanvas& canvas, PNode node) {
    const int w = canvas.HalfCharWidth;
    node->Text = "^";
    PNode c0 = node->Child[0];
    PNode c1 = node->Child[1];
    layoutLocal(canvas, c0, ChildLevel(nkPower, 0));
    layoutLocal(canvas, c1, ChildLevel(nkPower, 1));
    const int raise = c1->Ascent + c1->Descent;
    put(canvas, node->BaseY, c0->BaseY + raise);
    node->Descent = c0->Descent;
    put(canvas, node->Ascent, c0->Ascent + raise);
    int width = c0->Width + c1->Width;
    if (KindPrecedence[nkPower] < node->Level) width += 4 * w;
    put(canvas, node->Width, width);
}

void layoutFunction(TCanvas& canvas, PNode node) {
    const int w = canvas.HalfCharWidth;
    const bool radical = node->Text == RootName;
    int width = radical || node->Text == AbsName ? 0 : canvas.TextWidth(node->Text) + 2 * w;
    node->BaseY = node->Ascent = node->Descent = canvas.HalfCharHeight;
    for (int i = 0; i < node->Count; ++i) {
        PNode arg = node->Child[i];
        layoutLocal(canvas, arg, ChildLevel(nkFunction, i));
        node->BaseY = std::max(node->BaseY, arg->BaseY);
        node->Ascent = std::max(node->Ascent, arg->Ascent);
        node->Descent = std::max(node->Descent, arg->Descent);
        width += 2 * w + arg->Width;
    }
    if (radical) {
        put(canvas, node->BaseY, node->BaseY + 4);
        put(canvas, node->Ascent, node->Ascent + 4);
    }
    put(canvas, node->Width, width);
}

// d/dx(formula): d over d and the unknown's name, built up like a fraction of
// two leaves with its bar 2 pixels below the axis, then the formula between
// parentheses of its own height.
void layoutDerivative(TCanvas& canvas, PNode node) {
    const int w = canvas.HalfCharWidth;
    const int h = canvas.HalfCharHeight;
    PNode formula = node->Child[0];
    layoutLocal(canvas, formula, ChildLevel(nkDerivative, 0));
    node->BaseY = std::max<std::int16_t>(static_cast<std::int16_t>(2 * h), formula->BaseY);
    node->Ascent = std::max<std::int16_t>(static_cast<std::int16_t>(2 * h + 2), formula->Ascent);
    node->Descent = std::max<std::int16_t>(static_cast<std::int16_t>(2 * h + 2), formula->Descent);
    put(canvas, node->Width, DerivativeBarWidth(canvas, node) + 4 * w + formula->Width);
}

// Lays out a subtree with every child's axis still measured from the child's
// own reference line; placeSubtree then applies the shifts in one pass, so
// that a deep tree is not shifted once per level.
void layoutLocal(TCanvas& canvas, PNode node, std::uint8_t level) {
    node->Level = level;
    MeasureHalfChar(canvas);
    switch (node->Kind) {
    case nkName:
    case nkInteger:
    case nkReal:
    case nkError:
        layoutLeaf(canvas, node);
        break;
    case nkText:
        layoutText(canvas, node);
        break;
    case nkEqual:
    case nkPlus:
    case nkMinus:
    case nkTimes:
    case nkApprox:
    case nkEquivalent:
    case nkNotEqual:
    case nkJoin:
        layoutBinary(canvas, node);
        break;
    case nkDivide:
        layoutDivide(canvas, node);
        break;
    case nkPower:
        layoutPower(canvas, node);
        break;
    case nkFunction:
        layoutFunction(canvas, node);
        break;
    case nkDerivative:
        layoutDerivative(canvas, node);
        break;
    case nkOpenParen: // the reader's tokens, never in a tree
    case nkCloseParen:
    case nkComma:
        break;
    }
}

// How far the layout of node moves child i down from node's reference line.
int childShift(const TNode* node, int i) {
    const TNode* child = node->Child[i];
    switch (node->Kind) {
    case nkDivide:
        return i == 1 ? node->BaseY + 2 : 0;
    case nkPower:
        return i == 0 ? node->Child[1]->Ascent + node->Child[1]->Descent : 0;
    case nkEqual:
    case nkPlus:
    case nkMinus:
    case nkTimes:
    case nkApprox:
    case nkEquivalent:
    case nkNotEqual:
    case nkJoin:
    case nkFunction:
    case nkDerivative:
        return child->BaseY < node->BaseY ? node->BaseY - child->BaseY : 0;
    case nkName: // leaves have no children to move
    case nkInteger:
    case nkReal:
    case nkError:
    case nkText:
    case nkOpenParen:
    case nkCloseParen:
    case nkComma:
        return 0;
    }
    return 0;
}

// Adds to every BaseY of the subtree the shifts that its ancestors (delta)
// and its own layout give it, reading each node's own value before moving it.
void placeSubtree(TCanvas& canvas, PNode node, int delta) {
    for (int i = 0; i < node->Count; ++i)
        placeSubtree(canvas, node->Child[i],
                     static_cast<std::int16_t>(delta + childShift(node, i)));
    put(canvas, node->BaseY, node->BaseY + static_cast<std::int16_t>(delta));
}

} // namespace

void LayoutNode(TCanvas& canvas, PNode node, std::uint8_t level) {
    if (!node) return;
    canvas.layoutOverflowed = false;
    layoutLocal(canvas, node, level);
    placeSubtree(canvas, node, 0);
}

void MeasureHalfChar(TCanvas& canvas) {
    canvas.HalfCharWidth = static_cast<std::int16_t>(canvas.TextWidth("X") / 2);
    canvas.HalfCharHeight = static_cast<std::int16_t>(canvas.TextHeight("X") / 2 - 2);
}

void ShiftBaseY(PNode node, std::int16_t delta) {
    node->BaseY = static_cast<std::int16_t>(node->BaseY + delta);
    for (int i = 0; i < node->Count; ++i)
        ShiftBaseY(node->Child[i], delta);
}

int DerivativeBarWidth(TCanvas& canvas, const TNode* node) {
    const std::string below = "d" + node->Text.str();
    return std::max(canvas.TextWidth("d"), canvas.TextWidth(below)) + 2;
}

bool LayoutOverflowed(const TCanvas& canvas) {
    return canvas.layoutOverflowed;
}

std::uint8_t ChildLevel(TNodeKind parent, int index) {
    switch (parent) {
    case nkDivide:     // nothing in a numerator or denominator is parenthesised,
    case nkDerivative: // nor in a derived formula, which has parentheses of its own
        return 1;
    case nkPower:
        return index == 0 ? KindPrecedence[nkPower] + 1 : KindPrecedence[nkPower];
    case nkMinus:
        return index == 0 ? KindPrecedence[nkMinus] : KindPrecedence[nkMinus] + 1;
    default:
        return parent < NodeKindCount ? KindPrecedence[parent] : 0;
    }
}

bool IsParenthesised(const TNode* node) {
    return node->Kind < NodeKindCount && KindPrecedence[node->Kind] < node->Level;
}

} // namespace vorn
