// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the window's menu: the copies, saving the picture, the
// steps, the zoom and the live preview.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QStyle>

#include "display/latex_writer.h"
#include "display/mathml_writer.h"
#include "tree/command_guard.h"
#include "window/history_panel.h"
#include "window/message_boxes.h"
#include "window/picture_files.h"
#include "window/qt_canvas.h"
#include "window/save_dialog.h"
#include "window/steps_window.h"
#include "window/tform1.h"
#include "window/window_settings.h"

namespace vorn {
namespace {

// The zoom levels, in percent.
constexpr int ZoomLevels[] = {100, 125, 150, 200, 250, 300, 400};

} // namespace

void TForm1::copyText(const std::string& text, const char* mimeType, const char* said) {
    auto* data = new QMimeData;
    const QString shown = QString::fromStdString(text);
    data->setText(shown);
    if (mimeType) data->setData(mimeType, shown.toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);
    say(QString::fromUtf8(said));
}

void TForm1::CopyTextClick() {
    if (!Formula) return say(NothingToCopy);
    copyText(shownText, nullptr, "Texte copié dans le presse-papiers.");
}

void TForm1::CopyLatexClick() {
    std::string text;
    if (!Formula) return say(NothingToCopy);
    const TWriting writing = WritingOf(PictureStyle());
    if (guarded([&] { text = FormulaLatex(Formula, writing); }))
        copyText(text, nullptr, "LaTeX copié dans le presse-papiers.");
}

void TForm1::CopyMathmlClick() {
    std::string text;
    if (!Formula) return say(NothingToCopy);
    const TWriting writing = WritingOf(PictureStyle());
    if (guarded([&] { text = FormulaMathml(Formula, writing); }))
        copyText(text, "application/mathml+xml", "MathML copié dans le presse-papiers.");
}

// The file dialog asks before writing over a file; it opens in the folder
// last saved to.
void TForm1::SaveImageClick() {
    if (!Formula || picture.isNull()) return say(QString::fromUtf8("Aucune image à enregistrer."));
    const QString path = AskPicturePath(this, LoadPictureFolder());
    if (path.isEmpty()) return;
    SavePictureFolder(QFileInfo(path).absolutePath());
    SavePicture(path);
}

bool TForm1::SavePicture(const QString& path) {
    if (!Formula) return false;
    std::string error;
    bool saved = false;
    const TPictureStyle style = PictureStyle();
    if (!guarded([&] { saved = SavePictureFile(Formula, picture, style, path, error); }))
        return false;
    if (!saved) {
        ShowCommandError(this, error);
        return false;
    }
    say(QString::fromUtf8("Image enregistrée : ") + QDir::toNativeSeparators(path));
    return true;
}

void TForm1::StepsClick() {
    const bool opening = !stepsWindow || !stepsWindow->isVisible();
    if (!stepsWindow) stepsWindow = new TStepsWindow(this);
    stepsWindow->ShowSteps(lastSteps, PictureStyle());
    if (opening) stepsWindow->PlaceBeside(this);
}

void TForm1::SetZoom(int percent) {
    percent = std::clamp(percent, MinZoom, MaxZoom);
    if (percent == zoom) return;
    zoom = percent;
    saveSettings();
    ShowFormula();
    showZoom();
    refreshSteps();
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

// The line is read again as the new setting reads it.
void TForm1::SetRelaxed(bool on) {
    relaxedAction->setChecked(on);
    if (on == relaxed) return;
    relaxed = on;
    saveSettings();
    if (!Edit1->text().isEmpty()) Edit1Change();
}

void TForm1::SetTextbook(bool on) {
    textbookAction->setChecked(on);
    copyBackgroundMenu->menuAction()->setEnabled(on);
    if (on == textbook) return;
    textbook = on;
    saveSettings();
    ShowFormula();
    setValue(shownValue);
    History->SetPictureStyle(PictureStyle());
    refreshSteps();
}

void TForm1::SetCopyTransparent(bool on) {
    (on ? transparentCopyAction : whiteCopyAction)->setChecked(true);
    if (on == copyTransparent) return;
    copyTransparent = on;
    saveSettings();
    History->SetPictureStyle(PictureStyle());
    refreshSteps();
}

// A textbook formula breaks before it would need the horizontal scroll bar,
// with room left for the vertical one.
TPictureStyle TForm1::PictureStyle() const {
    TPictureStyle style;
    style.Textbook = textbook;
    style.Font = &MathFont;
    style.Zoom = zoom;
    style.DevicePixelRatio = devicePixelRatioF();
    const int scrollBar = PictureArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    style.MaxWidth = std::max(1, PictureArea->width() - scrollBar);
    style.CopyTransparent = copyTransparent;
    return style;
}

void TForm1::refreshSteps() {
    if (stepsWindow && stepsWindow->isVisible()) stepsWindow->SetSteps(lastSteps, PictureStyle());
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

namespace vorn {

// The zoom, at the right of the status lines, when it is not 100 %.
void TForm1::showZoom() {
    ZoomLine->setText(zoom == MinZoom ? QString() : QString("Zoom %1 %").arg(zoom));
    placeControls();
}

} // namespace vorn
