#include "shell/png_export.h"

#include <QGuiApplication>
#include <QImage>
#include <QString>

#include "display/formula_picture.h"
#include "shell/qt_canvas.h"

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
    if (!picture.save(QString::fromStdString(path), "PNG")) {
        error = "Impossible d'écrire le fichier " + path + ".";
        return false;
    }
    return true;
}

} // namespace vorn
