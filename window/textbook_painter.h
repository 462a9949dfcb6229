// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The textbook picture painted with Qt: on the window, in PNG and in PDF.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>

#include "display/textbook_picture.h"

namespace vorn {

// Paints the picture's glyphs (their outlines, antialiased) and rules in ink,
// its top left corner at the painter's origin, one picture pixel to one unit
// of the painter.
void PaintTextbookPicture(QPainter& painter, const TTextbookPicture& picture, const QColor& ink);

// The picture, laid out in device pixels, as an image in grey levels (black
// on background, which may be transparent) tagged with dotsPerInch; a null
// image when it is empty or more than 32,767 pixels on a side.
QImage TextbookImage(const TTextbookPicture& picture, const QColor& background, double dotsPerInch);

// The picture, laid out at a device pixel ratio of 1, as a PDF page of its
// size (black on white, glyphs as vector paths); empty when it is empty.
QByteArray TextbookPdf(const TTextbookPicture& picture);

} // namespace vorn
