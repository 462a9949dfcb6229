// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the window's menu: the copies, saving the picture, the
// steps, the zoom and the live preview.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMimeData>
#include <QStandardPaths>

#include "display/formula_text.h"
#include "display/latex_writer.h"
#include "display/mathml_writer.h"
#include "tree/ansi.h"
#include "tree/command_guard.h"
#include "window/message_boxes.h"
#include "window/picture_files.h"
#include "window/qt_canvas.h"
#include "window/steps_window.h"
#include "window/tform1.h"

namespace vorn {
namespace {

// The zoom levels, in percent.
constexpr int ZoomLevels[] = {100, 125, 150, 200, 250, 300, 400};

} // namespace

void TForm1::copyText(const std::string& text, const char* mimeType) {
    auto* data = new QMimeData;
    const QString shown = QString::fromStdString(text);
    data->setText(shown);
    if (mimeType) data->setData(mimeType, shown.toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);
}

void TForm1::CopyTextClick() {
    std::string text;
    if (Formula && guarded([&] { text = AnsiToUtf8(FormulaText(Formula)); })) copyText(text);
}

void TForm1::CopyLatexClick() {
    std::string text;
    if (Formula && guarded([&] { text = FormulaLatex(Formula); })) copyText(text);
}

void TForm1::CopyMathmlClick() {
    std::string text;
    if (Formula && guarded([&] { text = FormulaMathml(Formula); }))
        copyText(text, "application/mathml+xml");
}

// The file dialog asks before writing over a file.
void TForm1::SaveImageClick() {
    if (!Formula || picture.isNull()) return;
    QString type;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QString path = QFileDialog::getSaveFileName(this, QString::fromUtf8("Enregistrer l'image"),
                                                folder + "/formule.png",
                                                "Image PNG (*.png);;Image SVG (*.svg)", &type);
    if (path.isEmpty()) return;
    if (!path.contains('.')) path += type.contains("svg") ? ".svg" : ".png";
    SavePicture(path);
}

bool TForm1::SavePicture(const QString& path) {
    if (!Formula) return false;
    std::string error;
    bool saved = false;
    if (!guarded([&] { saved = SavePictureFile(Formula, picture, zoom, path, error); }))
        return false;
    if (!saved) ShowCommandError(this, error);
    return saved;
}

void TForm1::StepsClick() {
    if (!stepsWindow) stepsWindow = new TStepsWindow(this);
    stepsWindow->ShowSteps(lastSteps);
}

void TForm1::SetZoom(int percent) {
    percent = std::clamp(percent, MinZoom, MaxZoom);
    if (percent == zoom) return;
    zoom = percent;
    saveSettings();
    ShowFormula();
}

void TForm1::ZoomIn() {
    for (int level : ZoomLevels)
        if (level > zoom) return SetZoom(level);
}

void TForm1::ZoomOut() {
    int lower = MinZoom;
    for (int level : ZoomLevels)
        if (level < zoom) lower = level;
    SetZoom(lower);
}

void TForm1::ActualSize() {
    SetZoom(MinZoom);
}

// Turned on, the preview shows the line at once.
void TForm1::SetPreview(bool on) {
    previewAction->setChecked(on);
    if (on == preview) return;
    preview = on;
    saveSettings();
    if (on) Edit1Change();
}

} // namespace vorn
