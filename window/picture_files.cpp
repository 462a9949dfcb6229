// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/picture_files.h"

#include <QBuffer>

#include "cli/cli_files.h"
#include "display/formula_picture.h"
#include "display/svg_export.h"

namespace vorn {

bool IsSvgPath(const QString& path) {
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

bool SavePictureFile(PNode root, const QImage& shown, int zoom, const QString& path,
                     std::string& error) {
    QByteArray bytes;
    if (IsSvgPath(path)) {
        bytes = QByteArray::fromStdString(FormulaSvg(root, zoom));
    } else if (!shown.isNull()) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        shown.save(&buffer, "PNG");
    }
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
