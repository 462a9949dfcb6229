// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/textbook_painter.h"

#include <QPainterPath>

namespace vorn {

namespace {

void addOutline(QPainterPath& path, const TTextbookGlyph& g) {
    for (const TPathCommand& c : TextbookGlyphOutline(g.Glyph, g.Size)) {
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
    glyphs.setFillRule(Qt::WindingFill);
    for (const TTextbookGlyph& g : picture.Glyphs)
        addOutline(glyphs, g);
    painter.fillPath(glyphs, ink);
    for (const TTextbookRule& r : picture.Rules)
        painter.fillRect(QRectF(r.X, r.Y, r.Width, r.Height), ink);
    painter.restore();
}

} // namespace vorn
