// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Formula layout: the box of every node (Width, Ascent, Descent), its axis
// below the formula's reference line (BaseY), and the precedence level of its
// context (Level), measured with the canvas's current font.
#include <cstdint>

#include "display/canvas.h"
#include "tree/node.h"

namespace vorn {

// Lays out Node and its whole subtree in a context of precedence Level (the
// root at 0). A nil Node is ignored.
void LayoutNode(TCanvas& canvas, PNode node, std::uint8_t level);
// Sets the canvas's HalfCharWidth and HalfCharHeight from its font.
void MeasureHalfChar(TCanvas& canvas);
// The width of a binary node's sign with the space around it: w on each side
// but none around the product's dot, a joining word's own blanks, and a cell
// of 4w for ⇔.
int SignWidth(TCanvas& canvas, const TNode* node);
// Adds delta to BaseY of node and of every node below it.
void ShiftBaseY(PNode node, std::int16_t delta);
// The width of the fraction bar of d/dx (nkDerivative): the wider of d and
// dx, and 2 pixels.
int DerivativeBarWidth(TCanvas& canvas, const TNode* node);
// Whether the last LayoutNode on the canvas met a measure too large for the
// 16-bit layout fields (they then hold it cut to 16 bits, and the picture is
// not usable).
bool LayoutOverflowed(const TCanvas& canvas);
// Whether a laid-out node is shown between parentheses.
bool IsParenthesised(const TNode* node);
// The precedence level at which the layout lays out child index of a node of
// kind parent: a child of a lower precedence is parenthesised.
std::uint8_t ChildLevel(TNodeKind parent, int index);

} // namespace vorn
