// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/textbook_painter.h"

#include <QPainterPath>

#include <cmath>

#include "display/formula_picture.h"
#include "display/math_font.h"
#include "window/pdf_document.h"

namespace vorn {

namespace {

// Turns a laid-out textbook picture into filled vector shapes, for an image or a PDF page.
// addOutline appends one glyph to a path that PaintTextbookPicture fills in one go before it draws
// the rules. TextbookImage and TextbookPdf each lay their background first, then paint through
// that same method in black.
void addOutline(QPainterPath& path, const TMathFont& font, const TTextbookGlyph& g) {
    for (const TPathCommand& c : font.GlyphOutline(g.Glyph, g.Size)) {
        // Outline points are relative to the glyph's origin, so each is shifted by the glyph's
        // place in the picture.
        const QPointF end(g.X + c.X, g.Y + c.Y);
        switch (c.Kind) {
        case TPathCommand::Move:
            path.moveTo(end);
            break;
        case TPathCommand::Line:
            path.lineTo(end);
            break;
        case TPathCommand::Quad:
            path.quadTo(QPointF(g.X + c.X1, g.Y + c.Y1), end);
            break;
        case TPathCommand::Cubic:
            path.cubicTo(QPointF(g.X + c.X1, g.Y + c.Y1), QPointF(g.X + c.X2, g.Y + c.Y2), end);
            break;
        case TPathCommand::Close:
            path.closeSubpath();
            break;
        }
    }
}

} // namespace

void PaintTextbookPicture(QPainter& painter, const TTextbookPicture& picture, const QColor& ink) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath glyphs;
    // With the default odd-even rule, glyphs that overlap in this shared path could cut holes in
    // each other.
    glyphs.setFillRule(Qt::WindingFill);
    for (const TTextbookGlyph& g : picture.Glyphs)
        addOutline(glyphs, *picture.Font, g);
    painter.fillPath(glyphs, ink);
    for (const TTextbookRule& r : picture.Rules)
        painter.fillRect(QRectF(r.X, r.Y, r.Width, r.Height), ink);
    painter.restore();
}

QImage TextbookImage(const TTextbookPicture& picture, const QColor& background,
                     double dotsPerInch) {
    // Rounding up keeps a partly covered last pixel: a width of 10.2 gives 11.
    const int width = static_cast<int>(std::ceil(picture.Width));
    const int height = static_cast<int>(std::ceil(picture.Height));
    if (width <= 0 || height <= 0 || width > MaxPictureSide || height > MaxPictureSide) return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    // An inch is 0.0254 m, so 96 dots per inch give 3779.5, stored as 3780 dots per metre.
    const int dotsPerMeter = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    {
        // The block ends the painter before the image is converted or returned.
        QPainter painter(&image);
        PaintTextbookPicture(painter, picture, Qt::black);
    }
    // Grey levels on an opaque background: a quarter of the bytes.
    return background.alpha() == 255 ? image.convertToFormat(QImage::Format_Grayscale8) : image;
}

QByteArray TextbookPdf(const TTextbookPicture& picture) {
    const QSizeF size(picture.Width, picture.Height);
    return PdfDocument(size, [&](QPainter& painter) {
        painter.fillRect(QRectF(QPointF(), size), Qt::white);
        PaintTextbookPicture(painter, picture, Qt::black);
    });
}

} // namespace vorn
