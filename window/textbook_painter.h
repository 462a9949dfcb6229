// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The textbook picture painted with Qt: on the window, in PNG and in PDF.
#include <QColor>
#include <QPainter>

#include "display/textbook_picture.h"

namespace vorn {

// Paints the picture's glyphs (their outlines, antialiased) and rules in ink,
// its top left corner at the painter's origin, one picture pixel to one unit
// of the painter.
void PaintTextbookPicture(QPainter& painter, const TTextbookPicture& picture, const QColor& ink);

} // namespace vorn
