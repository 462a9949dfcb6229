// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Formula drawing: paints a laid-out tree on a canvas and records in every
// painted node where it was drawn (DrawX, DrawY).
#include <cstdint>

#include "display/canvas.h"
#include "tree/node.h"

namespace vorn {

// Paints the subtree with the left edge of node's box at x and the formula's
// reference line at y. The tree must have just been laid out on a canvas with
// the same font (the drawing uses the HalfCharWidth and HalfCharHeight that
// the layout measured on the canvas).
void DrawNode(TCanvas& canvas, PNode node, std::int16_t x, std::int16_t y);
// The opening and closing parenthesis of node's box, in the cell of
// 2 * HalfCharWidth that begins at x: a character for a one-line box, three
// lines of a square bracket otherwise.
void DrawOpenBracket(TCanvas& canvas, std::int16_t x, std::int16_t y, const TNode* node);
void DrawCloseBracket(TCanvas& canvas, std::int16_t x, std::int16_t y, const TNode* node);

} // namespace vorn
