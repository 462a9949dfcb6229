// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/picture_files.h"

#include <QBuffer>

#include "cli/cli_files.h"
#include "display/formula_picture.h"
#include "display/svg_export.h"
#include "window/pdf_document.h"
#include "window/qt_canvas.h"

namespace vorn {
namespace {

QByteArray pngBytes(const QImage& shown) {
    QByteArray bytes;
    if (shown.isNull()) return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    shown.save(&buffer, "PNG");
    return bytes;
}

// Black on white, as the picture is shown.
QByteArray pdfBytes(PNode root, int zoom) {
    const QSize size = LayFormulaPicture(root, zoom);
    return PdfDocument(size, [&](QPainter& painter) {
        painter.fillRect(QRect(QPoint(), size), Qt::white);
        PaintFormulaPicture(painter, root, zoom);
    });
}

QByteArray pictureBytes(PNode root, const QImage& shown, int zoom, TPictureFormat format) {
    switch (format) {
    case TPictureFormat::Png:
        return pngBytes(shown);
    case TPictureFormat::Svg:
        return QByteArray::fromStdString(FormulaSvg(root, zoom));
    case TPictureFormat::Pdf:
        return pdfBytes(root, zoom);
    }
    return {};
}

} // namespace

TPictureFormat PictureFormatOf(const QString& path) {
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) return TPictureFormat::Svg;
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) return TPictureFormat::Pdf;
    return TPictureFormat::Png;
}

bool SavePictureFile(PNode root, const QImage& shown, int zoom, const QString& path,
                     std::string& error) {
    const QByteArray bytes = pictureBytes(root, shown, zoom, PictureFormatOf(path));
    if (bytes.isEmpty()) {
        error = PictureTooLargeMessage;
        return false;
    }
    if (WritePictureFile(path.toStdString(), std::string_view(bytes.constData(), bytes.size()),
                         error))
        return true;
    // The command line's wording, begun as a sentence of its own in the box.
    if (!error.empty() && error[0] == 'i') error[0] = 'I';
    return false;
}

} // namespace vorn
