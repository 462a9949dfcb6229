// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/button_pictures.h"

#include <QImageReader>
#include <QPainter>
#include <QPixmap>

namespace vorn {
namespace {

// Builds icons on a grid of 20 by 20 units, painting them where needed at scale 1 and scale 2 and
// putting both pixmaps in one QIcon, which picks the one that suits the screen. Resource pictures
// are loaded as they are unless a badge has to go over them; text and menu pictures are drawn from
// an empty image. Painting is done in device pixels, and the pixel ratio is set only afterwards,
// so that the coordinates are not scaled twice.
constexpr int Side = 20;

void paintBadge(QPainter& painter, int scale, const QString& badge) {
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is one unit wide and centred on the outline, so a box from 9.5 to 19.5 puts its
    // border on whole pixels, 9 to 20, inside the image.
    const QRectF corner(9.5 * scale, 9.5 * scale, 10 * scale, 10 * scale);
    painter.setPen(QPen(Qt::black, scale));
    painter.setBrush(QColor(0xFF, 0xF0, 0xA0));
    painter.drawRoundedRect(corner, 2 * scale, 2 * scale);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10 * scale);
    font.setBold(true);
    painter.setFont(font);
    // Moving only the top edge up by one unit lifts the centred sign by half a unit.
    painter.drawText(corner.adjusted(0, -scale, 0, 0), Qt::AlignCenter, badge);
}

// Drawn in device pixels, then given its pixel ratio (a file named "@2x"
// comes with a ratio of 2 already).
QPixmap withBadge(const QString& file, int scale, const QString& badge) {
    QImage image(file);
    if (image.isNull()) return {};
    image.setDevicePixelRatio(1);
    // The conversion matters for painting: QPainter cannot draw on an indexed image, which a PNG
    // may load as.
    image = image.scaled(Side * scale, Side * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        paintBadge(painter, scale, badge);
    }
    image.setDevicePixelRatio(scale);
    return QPixmap::fromImage(image);
}

} // namespace

QIcon ButtonPicture(const char* picture, const QString& badge) {
    const QString base = QStringLiteral(":/buttons/") + QLatin1String(picture);
    const bool svg = QImageReader::supportedImageFormats().contains("svg");
    QIcon icon;
    if (badge.isEmpty() && svg) return QIcon(base + ".svg");
    if (badge.isEmpty()) {
        icon.addFile(base + ".png", QSize(Side, Side));
        icon.addFile(base + "@2x.png", QSize(2 * Side, 2 * Side));
        return icon;
    }
    // An SVG is read twice and scaled to 20 and 40 pixels; without SVG each scale starts from its
    // own PNG. A file that does not load gives a null pixmap, which the icon ignores.
    icon.addPixmap(withBadge(base + (svg ? ".svg" : ".png"), 1, badge));
    icon.addPixmap(withBadge(base + (svg ? ".svg" : "@2x.png"), 2, badge));
    return icon;
}

QIcon TextPicture(const QString& sign) {
    QIcon icon;
    for (int scale : {1, 2}) {
        QImage image(Side * scale, Side * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            const QRectF tile(1.5 * scale, 1.5 * scale, 17 * scale, 17 * scale);
            painter.setPen(QPen(QColor(0x30, 0x30, 0x30), scale));
            painter.setBrush(QColor(0xFF, 0xF0, 0xA0));
            painter.drawRoundedRect(tile, 3 * scale, 3 * scale);
            QFont font(QStringLiteral("DejaVu Sans"));
            // "( )" counts three characters with its blank, so it gets the smaller size: 8 pixels,
            // or 16 at scale 2.
            font.setPixelSize((sign.size() > 2 ? 8 : 11) * scale);
            font.setBold(true);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(tile, Qt::AlignCenter, sign);
        }
        image.setDevicePixelRatio(scale);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QIcon MenuPicture() {
    QIcon icon;
    for (int scale : {1, 2}) {
        QImage image(Side * scale, Side * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            // The bars take rows 5-6, 9-10 and 13-14, leaving five free rows above and below.
            for (int bar = 0; bar < 3; ++bar)
                painter.fillRect(QRect(4 * scale, (5 + 4 * bar) * scale, 12 * scale, 2 * scale),
                                 QColor(0x20, 0x20, 0x20));
        }
        image.setDevicePixelRatio(scale);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace vorn
