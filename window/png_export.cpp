// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/png_export.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>

#include "cli/cli_files.h"
#include "display/formula_picture.h"
#include "window/qt_canvas.h"
#include "window/quiet_qt.h"

namespace vorn {

bool EnsureGuiApplication(std::string& error) {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        if (qobject_cast<QGuiApplication*>(app)) return true;
        error = "Impossible de dessiner la formule sans application graphique.";
        return false;
    }
    // Kept for the rest of the run: Qt wants its application to outlive every
    // font and image, and the arguments to outlive the application.
    static int argc = 3;
    static char name[] = "vorn", option[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    QuietQt();
    new QGuiApplication(argc, argv);
    return true;
}

bool WriteFormulaPng(PNode root, const std::string& path, std::string& error) {
    if (!root) {
        error = "Aucune formule à dessiner.";
        return false;
    }
    if (!EnsureGuiApplication(error)) return false;
    QImage picture = FormulaPicture(root);
    if (picture.isNull()) {
        error = PictureTooLargeMessage;
        return false;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return WritePictureFile(path, std::string_view(png.constData(), png.size()), error);
}

} // namespace vorn
