// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The formula picture of the main window: the root laid out at level 0 in
// "Courier New", a margin of 5 pixels on each side, the formula drawn at
// (5, 5). Shared by the window's bitmap and the PNG and SVG exports.
#include <string_view>

#include "display/canvas.h"
#include "tree/node.h"

namespace vorn {

inline constexpr int PictureMargin = 5;
// The largest side a picture may have (the 16-bit layout fields, and the
// painter's limit on an image).
inline constexpr int MaxPictureSide = 32767;
inline constexpr std::string_view PictureTooLargeMessage =
    "Formule trop grande pour une image (plus de 32767 pixels de côté).";

struct TPictureSize {
    int Width = 0;
    int Height = 0;
};

// Sets the canvas font to "Courier New" and lays out the root; gives the size
// of the picture. False when root is nil or the picture would be larger than
// MaxPictureSide on a side.
bool LayoutPicture(TCanvas& canvas, PNode root, TPictureSize& size);
// Draws the laid-out root at (5, 5).
void DrawPicture(TCanvas& canvas, PNode root);

} // namespace vorn
