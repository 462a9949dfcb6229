// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/picture_files.h"

#include <QBuffer>

#include "cli/cli_files.h"
#include "display/formula_picture.h"

namespace vorn {
namespace {

// Saves a formula by building the complete file in memory and then handing the bytes to
// WritePictureFile. The path's suffix picks the format: PNG encodes the image already drawn, while
// SVG and PDF are generated from the tree and the style. Empty bytes stand for failure, and
// nothing is written for them.
QByteArray pngBytes(const QImage& shown) {
    QByteArray bytes;
    if (shown.isNull()) return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    shown.save(&buffer, "PNG");
    return bytes;
}

QByteArray pictureBytes(PNode root, const QImage& shown, const TPictureStyle& style,
                        TPictureFormat format) {
    switch (format) {
    case TPictureFormat::Png:
        return pngBytes(shown);
    case TPictureFormat::Svg:
        return PictureSvg(root, style);
    case TPictureFormat::Pdf:
        return PicturePdf(root, style);
    }
    return {};
}

} // namespace

TPictureFormat PictureFormatOf(const QString& path) {
    // "a.SVG" gives Svg, while "a.svg.txt" or a name without a suffix falls through to PNG.
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) return TPictureFormat::Svg;
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) return TPictureFormat::Pdf;
    return TPictureFormat::Png;
}

bool SavePictureFile(PNode root, const QImage& shown, const TPictureStyle& style,
                     const QString& path, std::string& error) {
    const QByteArray bytes = pictureBytes(root, shown, style, PictureFormatOf(path));
    if (bytes.isEmpty()) {
        error = PictureTooLargeMessage;
        return false;
    }
    // The view carries an explicit length because the bytes may contain zeros; it only borrows
    // them, so bytes must outlive the call.
    if (WritePictureFile(path.toStdString(), std::string_view(bytes.constData(), bytes.size()),
                         error))
        return true;
    // The command line's wording, begun as a sentence of its own in the box.
    if (!error.empty() && error[0] == 'i') error[0] = 'I';
    return false;
}

} // namespace vorn
