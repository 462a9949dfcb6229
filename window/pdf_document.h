// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture as a PDF document of one page its size: painted with QPainter on
// a QPdfWriter, so that lines and glyphs stay vectors and the fonts used are
// embedded.
#include <QByteArray>
#include <QPainter>
#include <QSizeF>
#include <functional>

namespace vorn {

// The bytes of a one-page PDF document of size logical pixels (96 to the
// inch; the page is rounded up to whole points), painted by paint in those
// pixels from the top left corner; empty when the size is empty.
QByteArray PdfDocument(QSizeF size, const std::function<void(QPainter&)>& paint);

} // namespace vorn
