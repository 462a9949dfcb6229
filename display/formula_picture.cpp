// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/formula_picture.h"

#include "display/draw_node.h"
#include "display/layout_node.h"

namespace vorn {

// Measures a formula and then paints it, with a fixed margin around it. LayoutPicture must run
// first on the same canvas, since it sets the font and fills the boxes DrawPicture uses; an
// overflowed layout is refused even when its cut size looks acceptable.
bool LayoutPicture(TCanvas& canvas, PNode root, TPictureSize& size) {
    if (!root) return false;
    canvas.SetFontName(CanvasFontName);
    LayoutNode(canvas, root, 0);
    size.Width = root->Width + 2 * PictureMargin;
    size.Height = root->Ascent + root->Descent + 2 * PictureMargin;
    if (LayoutOverflowed(canvas)) return false;
    return size.Width > 0 && size.Height > 0 && size.Width <= MaxPictureSide &&
           size.Height <= MaxPictureSide;
}

void DrawPicture(TCanvas& canvas, PNode root) {
    DrawNode(canvas, root, PictureMargin, PictureMargin);
}

} // namespace vorn
