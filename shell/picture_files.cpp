/*
 * Saves the formula's picture in the format chosen by the path's ending: SVG is generated from the
 * tree, anything else is the image already shown, as PNG. The bytes are made in memory first, so a
 * picture that cannot be made never touches the disk.
 */
#include "shell/picture_files.h"

#include <QBuffer>
#include <QSaveFile>

#include <cerrno>

#include "display/formula_picture.h"
#include "display/svg_export.h"

namespace vorn {
namespace {

// The system's reason for a failed open or write, in French.
std::string reason(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "permission refusée";
    case ENOENT:
    case ENOTDIR:
        return "dossier introuvable";
    case ENOSPC:
    case EDQUOT:
        return "disque plein";
    case EROFS:
        return "support en lecture seule";
    case EISDIR:
        return "c'est un dossier";
    default:
        return "erreur d'écriture";
    }
}

// QSaveFile writes to a temporary file until commit, so a failed write leaves an existing file as
// it was.
bool writeWhole(const QString& path, const QByteArray& bytes, std::string& error) {
    QSaveFile file(path);
    errno = 0;
    bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    // Kept before commit can change errno; when it is zero, the value left after commit is used.
    const int cause = errno;
    written = written && file.commit();
    if (written) return true;
    error = "Impossible d'écrire le fichier " + path.toStdString() + " : " +
            reason(cause != 0 ? cause : errno) + ".";
    return false;
}

} // namespace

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
    // One test serves both formats: a null image also leaves bytes empty.
    if (bytes.isEmpty()) {
        error = PictureTooLargeMessage;
        return false;
    }
    return writeWhole(path, bytes, error);
}

} // namespace vorn
