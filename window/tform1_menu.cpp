// SPDX-License-Identifier: GPL-3.0-or-later
// The window's menu (from the menu button and the picture's context menu)
// and its commands: the copies, saving the picture, the steps, the zoom and
// the live preview.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QStandardPaths>
#include <QToolButton>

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

QAction* TForm1::addCommand(const char* name, const QString& text, const QKeySequence& keys,
                            void (TForm1::*handler)()) {
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(keys);
    // The shortcuts act wherever the focus is in the window.
    addAction(action);
    Menu->addAction(action);
    if (handler) connect(action, &QAction::triggered, this, handler);
    return action;
}

void TForm1::createMenu() {
    Menu = new QMenu(this);
    Menu->setObjectName("Menu");
    addCommand("CopyImageAction", "Copier l'image", QKeySequence("Ctrl+Shift+C"),
               &TForm1::CopyButtonClick);
    addCommand("CopyTextAction", "Copier le texte", QKeySequence("Ctrl+Shift+T"),
               &TForm1::CopyTextClick);
    addCommand("CopyLatexAction", "Copier en LaTeX", QKeySequence("Ctrl+Shift+L"),
               &TForm1::CopyLatexClick);
    addCommand("CopyMathmlAction", "Copier en MathML", QKeySequence("Ctrl+Shift+M"),
               &TForm1::CopyMathmlClick);
    addCommand("SaveImageAction", QString::fromUtf8("Enregistrer l'image…"), QKeySequence("Ctrl+S"),
               &TForm1::SaveImageClick);
    Menu->addSeparator();
    addCommand("StepsAction", QString::fromUtf8("Étapes du calcul"), QKeySequence("Ctrl+E"),
               &TForm1::StepsClick);
    Menu->addSeparator();
    QAction* zoomIn =
        addCommand("ZoomInAction", "Zoom avant", QKeySequence("Ctrl++"), &TForm1::ZoomIn);
    // Ctrl and the "=" key runs the approximate calculation, so the zoom
    // takes the key that types "+" and the keypad's.
    zoomIn->setShortcuts({QKeySequence("Ctrl++"), QKeySequence("Ctrl+Shift++")});
    addCommand("ZoomOutAction", QString::fromUtf8("Zoom arrière"), QKeySequence("Ctrl+-"),
               &TForm1::ZoomOut);
    addCommand("ActualSizeAction", QString::fromUtf8("Taille réelle"), QKeySequence("Ctrl+0"),
               &TForm1::ActualSize);
    previewAction = addCommand("PreviewAction", QString::fromUtf8("Aperçu en direct"),
                               QKeySequence("Ctrl+Shift+A"), nullptr);
    previewAction->setCheckable(true);
    connect(previewAction, &QAction::toggled, this, &TForm1::SetPreview);
    Menu->addSeparator();
    addCommand("HelpAction", "Aide", QKeySequence("F1"), &TForm1::HelpButtonClick);
    addCommand("AboutAction", QString::fromUtf8("À propos"), QKeySequence("Ctrl+I"),
               &TForm1::AboutButtonClick);
    addCommand("QuitAction", "Quitter", QKeySequence("Ctrl+Q"), &TForm1::ExitButtonClick);
    MenuButton->setMenu(Menu);
    connect(PictureArea, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { Menu->popup(PictureArea->mapToGlobal(at)); });
}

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
