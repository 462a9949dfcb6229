// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/png_export.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>

#include "cli/cli_files.h"
#include "display/formula_picture.h"
#include "window/pdf_document.h"
#include "window/qt_canvas.h"
#include "window/quiet_qt.h"
#include "window/textbook_painter.h"

namespace vorn {

// Draws a formula without a window and writes it as a picture file. WriteCliPicture checks the
// tree, makes sure a GUI application exists, gathers the whole file in memory from either the
// textbook or the design's painter, and writes it last, so an earlier failure leaves the target
// untouched. Fonts need that application, so it must exist before the layout starts.
bool EnsureGuiApplication(std::string& error) {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        if (qobject_cast<QGuiApplication*>(app)) return true;
        error = "Impossible de dessiner la formule sans application graphique.";
        return false;
    }
    // Kept for the rest of the run: Qt wants its application to outlive every
    // font and image, and the arguments to outlive the application.
    static int argc = 3;
    // QGuiApplication keeps references to argc and argv and may modify them, hence static,
    // writable arrays; the count of 3 leaves out the closing nullptr.
    static char name[] = "vorn", option[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    QuietQt();
    // Not deleted here; later calls find it through instance() and return at the top.
    new QGuiApplication(argc, argv);
    return true;
}

namespace {

// The command line's textbook PNG: 300 dots per inch, for documents.
constexpr double TextbookDotsPerInch = 300;
constexpr double ScreenDotsPerInch = 96;

QByteArray pngBytes(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

// The design's picture at 100 %, black on white, in vectors.
QByteArray formulaPdf(PNode root) {
    // Laying out comes first because the tree keeps the layout that PaintFormulaPicture draws. An
    // empty size makes PdfDocument return no bytes without calling the lambda.
    const QSize size = LayFormulaPicture(root);
    return PdfDocument(size, [&](QPainter& painter) {
        painter.fillRect(QRect(QPoint(), size), Qt::white);
        PaintFormulaPicture(painter, root);
    });
}

QByteArray textbookBytes(const TMathFont& font, PNode root, CliPicture kind) {
    TTextbookStyle style;
    if (kind == CliPicture::Pdf) return TextbookPdf(LayTextbookPicture(font, root, style));
    // 300 / 96 = 3.125, so a picture 96 logical pixels wide, one inch, comes out 300 image pixels
    // wide.
    style.DevicePixelRatio = TextbookDotsPerInch / ScreenDotsPerInch;
    const QImage image =
        TextbookImage(LayTextbookPicture(font, root, style), Qt::white, TextbookDotsPerInch);
    return image.isNull() ? QByteArray() : pngBytes(image);
}

} // namespace

bool WriteFormulaPng(PNode root, const std::string& path, std::string& error) {
    return WriteCliPicture(root, CliPicture::Png, nullptr, path, error);
}

bool WriteCliPicture(PNode root, CliPicture kind, const TMathFont* textbook,
                     const std::string& path, std::string& error) {
    if (!root) {
        error = "Aucune formule à dessiner.";
        return false;
    }
    if (!EnsureGuiApplication(error)) return false;
    QByteArray bytes;
    if (textbook != nullptr)
        bytes = textbookBytes(*textbook, root, kind);
    else if (kind == CliPicture::Pdf)
        bytes = formulaPdf(root);
    else if (const QImage picture = FormulaPicture(root); !picture.isNull())
        bytes = pngBytes(picture);
    // There are no bytes when, for example, FormulaPicture gives a null image or the PDF's size is
    // empty.
    if (bytes.isEmpty()) {
        error = PictureTooLargeMessage;
        return false;
    }
    return WritePictureFile(path, std::string_view(bytes.constData(), bytes.size()), error);
}

} // namespace vorn
