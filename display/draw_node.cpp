// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/draw_node.h"

#include <string>

#include "display/layout_node.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

// The Symbol font's "p" is the letter pi; its byte 187 the sign of approximation.
constexpr char SymbolPi[] = "p";
constexpr char SymbolApproxByte = static_cast<char>(187);

struct TBox {
    int ty;     // top of the node's texts
    int top;    // top of its box
    int bottom; // bottom of its box
};

TBox boxOf(const TCanvas& canvas, const TNode* node, int y) {
    const int axis = y + node->BaseY;
    return {axis - canvas.HalfCharHeight, axis - node->Ascent, axis + node->Descent};
}

bool isOneLine(const TCanvas& canvas, const TNode* node) {
    return node->Ascent == canvas.HalfCharHeight && node->Descent == canvas.HalfCharHeight;
}

void symbolText(TCanvas& canvas, int x, int y, std::string_view text) {
    canvas.SetFontName(SymbolFontName);
    canvas.TextOut(x, y, text);
    canvas.SetFontName(CanvasFontName);
}

// A child's call ends in opaque mode; the parent's texts that follow go back
// to transparent, so that their white cells never erase a fraction bar, a
// radical or an absolute-value bar drawn before them.
void drawChild(TCanvas& canvas, PNode child, int x, int y) {
    DrawNode(canvas, child, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    canvas.SetBackgroundMode(bmTransparent);
}

void drawLeaf(TCanvas& canvas, const TNode* node, int x, int y) {
    const int ty = boxOf(canvas, node, y).ty;
    if (node->Kind == nkName && node->Text == PiName)
        symbolText(canvas, x, ty, SymbolPi);
    else if (node->Kind == nkText)
        canvas.TextOut(x, ty, LongTextOf(node));
    else
        canvas.TextOut(x, ty, node->Text);
}

// ⇔ in a cell of four half characters: two bars on the axis, an arrowhead
// at each end.
void drawEquivalentSign(TCanvas& canvas, int x, int axis) {
    const int right = x + 4 * canvas.HalfCharWidth - 1;
    const int head = canvas.HalfCharWidth;
    for (int bar : {axis - 2, axis + 2}) {
        canvas.MoveTo(x + 2, bar);
        canvas.LineTo(right - 1, bar);
    }
    canvas.MoveTo(x + head, axis - 4);
    canvas.LineTo(x, axis);
    canvas.LineTo(x + head + 1, axis + 5);
    canvas.MoveTo(right - head, axis - 4);
    canvas.LineTo(right, axis);
    canvas.LineTo(right - head - 1, axis + 5);
}

// ≠: the equals sign crossed by a stroke.
void drawNotEqualSign(TCanvas& canvas, int x, int ty, int axis) {
    canvas.TextOut(x, ty, "=");
    canvas.MoveTo(x + 2 * canvas.HalfCharWidth - 2, axis - 5);
    canvas.LineTo(x + 1, axis + 6);
}

// The sign of a binary node at x, in the cell of signWidth without its spaces.
void drawSign(TCanvas& canvas, const TNode* node, int x, int y) {
    const int ty = boxOf(canvas, node, y).ty;
    const int axis = y + node->BaseY;
    switch (node->Kind) {
    case nkApprox:
        return symbolText(canvas, x, ty, std::string_view(&SymbolApproxByte, 1));
    case nkEquivalent:
        return drawEquivalentSign(canvas, x, axis);
    case nkNotEqual:
        return drawNotEqualSign(canvas, x, ty, axis);
    case nkJoin:
        return canvas.TextOut(x, ty, node->Text);
    default:
        return canvas.TextOut(x, ty, std::string_view(&KindChar[node->Kind], 1));
    }
}

// Left operand, the sign (with a space of w on each side but for the product
// and a joining word, which has its own blanks), right operand.
void drawBinary(TCanvas& canvas, const TNode* node, int x, int y) {
    const int w = canvas.HalfCharWidth;
    const bool paren = IsParenthesised(node);
    const bool spaced = node->Kind != nkTimes && node->Kind != nkJoin;
    if (paren) {
        DrawOpenBracket(canvas, x, y, node);
        x += 2 * w;
    }
    drawChild(canvas, node->Child[0], x, y);
    x += node->Child[0]->Width;
    const int sign = SignWidth(canvas, node);
    drawSign(canvas, node, spaced ? x + w : x, y);
    x += sign;
    drawChild(canvas, node->Child[1], x, y);
    if (paren) DrawCloseBracket(canvas, x + node->Child[1]->Width, y, node);
}

void drawDivide(TCanvas& canvas, const TNode* node, int x, int y) {
    const int w = canvas.HalfCharWidth;
    const bool paren = IsParenthesised(node);
    int width = node->Width;
    if (paren) {
        DrawOpenBracket(canvas, x, y, node);
        x += 2 * w;
        width -= 4 * w;
    }
    const int bar = y + node->BaseY + 2;
    canvas.MoveTo(x, bar);
    canvas.LineTo(x + width, bar);
    for (int i = 0; i < 2; ++i)
        drawChild(canvas, node->Child[i], x + 1 + (width - node->Child[i]->Width) / 2, y);
    if (paren) DrawCloseBracket(canvas, x + width, y, node);
}

void drawPower(TCanvas& canvas, const TNode* node, int x, int y) {
    const bool paren = IsParenthesised(node);
    if (paren) {
        DrawOpenBracket(canvas, x, y, node);
        x += 2 * canvas.HalfCharWidth;
    }
    drawChild(canvas, node->Child[0], x, y);
    x += node->Child[0]->Width;
    drawChild(canvas, node->Child[1], x, y);
    if (paren) DrawCloseBracket(canvas, x + node->Child[1]->Width, y, node);
}

// The radical sign: a short rise, the long stroke down and up, the top bar
// over the argument.
void drawRadical(TCanvas& canvas, const TNode* node, int x, int y) {
    const TBox box = boxOf(canvas, node, y);
    canvas.MoveTo(x, y + node->BaseY - (node->Ascent / 3) * 2);
    canvas.LineTo(x + 3, box.bottom);
    canvas.LineTo(x + 8, box.top);
    canvas.LineTo(x + node->Width - 1, box.top);
    drawChild(canvas, node->Child[0], x + 2 * canvas.HalfCharWidth, y);
}

void drawAbsolute(TCanvas& canvas, const TNode* node, int x, int y) {
    const TBox box = boxOf(canvas, node, y);
    canvas.MoveTo(x, box.top);
    canvas.LineTo(x, box.bottom);
    x += 4;
    drawChild(canvas, node->Child[0], x, y);
    x += node->Child[0]->Width + 4;
    canvas.MoveTo(x, box.top);
    canvas.LineTo(x, box.bottom);
}

// The name, "(", the arguments separated by ",", and ")".
void drawCall(TCanvas& canvas, const TNode* node, int x, int y) {
    const int w = canvas.HalfCharWidth;
    const int ty = boxOf(canvas, node, y).ty;
    canvas.TextOut(x, ty, node->Text);
    x += static_cast<int>(node->Text.size()) * 2 * w;
    DrawOpenBracket(canvas, x, y, node);
    x += 2 * w;
    for (int i = 0;; ++i) {
        drawChild(canvas, node->Child[i], x, y);
        x += node->Child[i]->Width;
        if (i + 1 >= node->Count) break;
        canvas.TextOut(x, ty, ",");
        x += 2 * w;
    }
    DrawCloseBracket(canvas, x, y, node);
}

// d over d and the unknown, centred on the bar as a fraction's leaves are,
// then the formula between parentheses of its own height.
void drawDerivative(TCanvas& canvas, const TNode* node, int x, int y) {
    const int w = canvas.HalfCharWidth;
    const TNode* formula = node->Child[0];
    const int width = DerivativeBarWidth(canvas, node);
    const int axis = y + node->BaseY;
    canvas.MoveTo(x, axis + 2);
    canvas.LineTo(x + width, axis + 2);
    const std::string below = "d" + node->Text.str();
    canvas.TextOut(x + 1 + (width - canvas.TextWidth("d")) / 2, axis - 2 * canvas.HalfCharHeight,
                   "d");
    canvas.TextOut(x + 1 + (width - canvas.TextWidth(below)) / 2, axis + 2, below);
    x += width;
    DrawOpenBracket(canvas, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), formula);
    x += 2 * w;
    drawChild(canvas, node->Child[0], x, y);
    x += formula->Width;
    DrawCloseBracket(canvas, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), formula);
}

void drawFunction(TCanvas& canvas, const TNode* node, int x, int y) {
    if (node->Text == RootName)
        drawRadical(canvas, node, x, y);
    else if (node->Text == AbsName)
        drawAbsolute(canvas, node, x, y);
    else
        drawCall(canvas, node, x, y);
}

} // namespace

void DrawNode(TCanvas& canvas, PNode node, std::int16_t x, std::int16_t y) {
    canvas.SetBackgroundMode(bmTransparent);
    canvas.SetPenStyle(psSolid);
    canvas.SetPenMode(pmCopy);
    const TNodeKind kind = node->Kind;
    if (kind <= nkError || kind == nkApprox || kind == nkText || kind == nkDerivative ||
        IsStatementKind(kind)) {
        node->DrawX = x;
        node->DrawY = y;
    }
    switch (kind) {
    case nkName:
    case nkInteger:
    case nkReal:
    case nkError:
    case nkText:
        drawLeaf(canvas, node, x, y);
        break;
    case nkEqual:
    case nkPlus:
    case nkMinus:
    case nkTimes:
    case nkApprox:
    case nkEquivalent:
    case nkNotEqual:
    case nkJoin:
        drawBinary(canvas, node, x, y);
        break;
    case nkDivide:
        drawDivide(canvas, node, x, y);
        break;
    case nkPower:
        drawPower(canvas, node, x, y);
        break;
    case nkFunction:
        drawFunction(canvas, node, x, y);
        break;
    case nkDerivative:
        drawDerivative(canvas, node, x, y);
        break;
    case nkOpenParen: // the reader's tokens, never in a tree
    case nkCloseParen:
    case nkComma:
        break;
    }
    canvas.SetBackgroundMode(bmOpaque);
}

void DrawOpenBracket(TCanvas& canvas, std::int16_t x, std::int16_t y, const TNode* node) {
    const TBox box = boxOf(canvas, node, y);
    if (isOneLine(canvas, node)) {
        canvas.TextOut(x, box.ty, "(");
        return;
    }
    canvas.MoveTo(x + 5, box.top);
    canvas.LineTo(x + 2, box.top);
    canvas.LineTo(x + 2, box.bottom);
    canvas.LineTo(x + 5, box.bottom);
}

void DrawCloseBracket(TCanvas& canvas, std::int16_t x, std::int16_t y, const TNode* node) {
    const TBox box = boxOf(canvas, node, y);
    if (isOneLine(canvas, node)) {
        canvas.TextOut(x, box.ty, ")");
        return;
    }
    const int r = x + 2 * canvas.HalfCharWidth;
    canvas.MoveTo(r - 5, box.top);
    canvas.LineTo(r - 2, box.top);
    canvas.LineTo(r - 2, box.bottom);
    canvas.LineTo(r - 5, box.bottom);
}

} // namespace vorn
