// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

#include "display/textbook_picture.h"
#include "window/qt_canvas.h"

namespace vorn {
// Each key has its own fallback, so a first run or a store lacking some keys still gives a full
// set. textbookFont counts only until picture/textbook is stored; from then on the stored choice
// wins.
TWindowSettings LoadWindowSettings(bool textbookFont) {
    const QSettings settings(QStringLiteral("Vorn"), QStringLiteral("Vorn"));
    TWindowSettings read;
    // Stored text that is not a number converts to 0, which the clamp raises to MinZoom.
    read.Zoom = std::clamp(settings.value("picture/zoom", MinZoom).toInt(), MinZoom, MaxZoom);
    read.Preview = settings.value("picture/preview", true).toBool();
    read.Relaxed = settings.value("input/relaxed", true).toBool();
    read.Textbook = settings.value("picture/textbook", textbookFont).toBool();
    read.CopyTransparent = settings.value("picture/copy-transparent", false).toBool();
    read.Geometry = settings.value("window/geometry").toByteArray();
    read.State = settings.value("window/state").toByteArray();
    return read;
}

// Writes every field, so one the caller left at its default replaces the stored value. The keys
// must match those read in LoadWindowSettings.
void SaveWindowSettings(const TWindowSettings& settings) {
    QSettings stored(QStringLiteral("Vorn"), QStringLiteral("Vorn"));
    stored.setValue("picture/zoom", settings.Zoom);
    stored.setValue("picture/preview", settings.Preview);
    stored.setValue("input/relaxed", settings.Relaxed);
    stored.setValue("picture/textbook", settings.Textbook);
    stored.setValue("picture/copy-transparent", settings.CopyTransparent);
    stored.setValue("window/geometry", settings.Geometry);
    stored.setValue("window/state", settings.State);
}

QString LoadPictureFolder() {
    const QSettings settings(QStringLiteral("Vorn"), QStringLiteral("Vorn"));
    QString folder = settings.value("picture/folder").toString();
    // The empty test is needed because QDir of an empty path means the current directory, which
    // exists.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QDir(folder).exists()) folder = QDir::homePath();
    return folder;
}

// SaveImageClick calls this before writing the picture, so the folder is kept even if that fails.
void SavePictureFolder(const QString& folder) {
    QSettings(QStringLiteral("Vorn"), QStringLiteral("Vorn")).setValue("picture/folder", folder);
}

} // namespace vorn
