// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_picture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "display/formula_picture.h"
#include "display/svg_export.h"
#include "display/textbook_picture.h"
#include "window/pdf_document.h"
#include "window/textbook_painter.h"

namespace vorn {
namespace {

constexpr double ScreenDotsPerInch = 96.0;
constexpr double MetersPerInch = 0.0254;
// The most pixels a textbook image may have (256 MB at 4 bytes a pixel): a
// long formula copied at 400 % stays well within it.
constexpr qint64 MaxPicturePixels = qint64(1) << 26;

TTextbookPicture textbookPicture(PNode root, const TPictureStyle& style, qreal ratio) {
    const TTextbookStyle textbook{style.Zoom / double(MinZoom), ratio, double(style.MaxWidth)};
    if (style.Font == nullptr) return {};
    return LayTextbookPicture(*style.Font, root, textbook);
}

// The picture on an image of its device pixels, tagged with its resolution;
// null when it is empty or too large.
QImage paintedTextbook(const TTextbookPicture& picture, qreal ratio, const QColor& background) {
    const int width = static_cast<int>(std::ceil(picture.Width));
    const int height = static_cast<int>(std::ceil(picture.Height));
    if (width <= 0 || height <= 0 || width > MaxPictureSide || height > MaxPictureSide ||
        qint64(width) * height > MaxPicturePixels)
        return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    {
        QPainter painter(&image);
        PaintTextbookPicture(painter, picture, Qt::black);
    }
    image.setDevicePixelRatio(ratio);
    const int dots = static_cast<int>(std::lround(ScreenDotsPerInch * ratio / MetersPerInch));
    image.setDotsPerMeterX(dots);
    image.setDotsPerMeterY(dots);
    return image;
}

// The textbook picture copied: at 300 dpi, or at the highest resolution an
// image may have when that one would be too large (a long formula at 400 %).
QImage copiedTextbook(PNode root, const TPictureStyle& style, const TTextbookPicture& shown) {
    if (shown.Width <= 0 || shown.Height <= 0) return {};
    // Below the limits by a margin for the rounding of sizes to pixels.
    constexpr double Safety = 0.98;
    const double ratio =
        std::min({CopiedDotsPerInch / ScreenDotsPerInch, Safety * MaxPictureSide / shown.Width,
                  Safety * MaxPictureSide / shown.Height,
                  Safety * std::sqrt(MaxPicturePixels / (shown.Width * shown.Height))});
    const QColor background = style.CopyTransparent ? Qt::transparent : Qt::white;
    return paintedTextbook(textbookPicture(root, style, ratio), ratio, background);
}

// The white page behind the glyphs taken away, for a transparent copy.
std::string withoutBackground(std::string svg) {
    const std::string page = "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    const std::size_t at = svg.find(page);
    if (at != std::string::npos) svg.erase(at, page.size());
    return svg;
}

} // namespace

QImage ScreenPicture(PNode root, const TPictureStyle& style) {
    if (!style.Textbook) return FormulaPicture(root, style.DevicePixelRatio, style.Zoom);
    const qreal ratio = style.DevicePixelRatio;
    return paintedTextbook(textbookPicture(root, style, ratio), ratio, Qt::white);
}

QString ValueText(const std::string& real, bool usual) {
    if (!usual) return QString::fromStdString(real);
    const TUsualNumber number = UsualNumber(real, true);
    QString text = (number.Negative ? QString::fromUtf8("−") : QString()) +
                   QString::fromStdString(number.Digits);
    if (!number.Scientific) return text;
    const QString exponent = QString::number(number.Exponent);
    const QString superscripts = QString::fromUtf8("⁰¹²³⁴⁵⁶⁷⁸⁹");
    text += QString::fromUtf8("·10");
    for (QChar c : exponent)
        text += c == '-' ? QString::fromUtf8("⁻") : QString(superscripts[c.digitValue()]);
    return text;
}

QMimeData* CopiedPicture(PNode root, const TPictureStyle& style, const std::string& text) {
    QImage image;
    std::string svg;
    if (style.Textbook) {
        const TTextbookPicture shown = textbookPicture(root, style, 1.0);
        image = copiedTextbook(root, style, shown);
        svg = TextbookSvg(shown);
        if (style.CopyTransparent) svg = withoutBackground(svg);
    } else {
        image = ScreenPicture(root, style);
    }
    if (image.isNull()) return nullptr;
    auto* data = new QMimeData;
    data->setImageData(image);
    // The formula's text goes beside the picture, for pasting into a text editor.
    data->setText(QString::fromStdString(text));
    if (!svg.empty()) data->setData("image/svg+xml", QByteArray::fromStdString(svg));
    return data;
}

QByteArray PictureSvg(PNode root, const TPictureStyle& style) {
    if (!style.Textbook) return QByteArray::fromStdString(FormulaSvg(root, style.Zoom));
    const TTextbookPicture picture = textbookPicture(root, style, 1.0);
    if (picture.Width <= 0 || picture.Height <= 0) return {};
    return QByteArray::fromStdString(TextbookSvg(picture));
}

// The design's picture black on white, as it is shown; the textbook picture
// with no background, to lie on the page of a document.
QByteArray PicturePdf(PNode root, const TPictureStyle& style) {
    if (style.Textbook) {
        const TTextbookPicture picture = textbookPicture(root, style, 1.0);
        return PdfDocument(QSizeF(picture.Width, picture.Height), [&](QPainter& painter) {
            PaintTextbookPicture(painter, picture, Qt::black);
        });
    }
    const QSize size = LayFormulaPicture(root, style.Zoom);
    return PdfDocument(size, [&](QPainter& painter) {
        painter.fillRect(QRect(QPoint(), size), Qt::white);
        PaintFormulaPicture(painter, root, style.Zoom);
    });
}

} // namespace vorn
