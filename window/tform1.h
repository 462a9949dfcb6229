// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window Form1: the entry line, the tool panel of seven buttons and
// a menu button, the picture of the formula shown with two status lines under
// it. It owns the tree of that formula. Each command is one action, serving
// its button, its menu entry and its keys.
#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <map>
#include <string>

#include "display/math_font.h"
#include "exact/calculation_steps.h"
#include "tree/command.h"
#include "tree/node.h"
#include "window/formula_line.h"
#include "window/window_picture.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QScrollArea;
class QStyle;
class QToolButton;

namespace vorn {

class TAboutBox;
class THelpWindow;
class THistoryPanel;
struct THistoryEntry;
class TStepsWindow;
struct TButtonRow;
struct TCommandRow;

class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The root of the formula shown; nil until a formula has been read.
    PNode Formula = nullptr;
    // The font of the écriture usuelle, loaded once for the window's pictures.
    const TMathFont MathFont;

    // The client area, which holds the controls in their designed places.
    QWidget* Client;
    QFrame* Panel1;
    QToolButton* InsButton;
    QToolButton* CopyButton;
    QToolButton* CalcButton;
    QToolButton* EnvButton;
    QToolButton* FactorButton;
    QToolButton* SolveButton;
    QToolButton* DeriveButton;
    QToolButton* HelpButton;
    QToolButton* AboutButton;
    QToolButton* ExitButton;
    QToolButton* MenuButton;
    QStyle* ButtonStyle;
    QLabel* Label1;
    TFormulaLine* Edit1;
    QScrollArea* PictureArea;
    QLabel* Image1;
    // Under the picture: the decimal value of an exact result, and the
    // message of a line that the preview could not read (muted).
    QLabel* ValueLine;
    QLabel* StatusLine;
    // At the right of the status lines: the zoom, when it is not 100 %.
    QLabel* ZoomLine;
    THistoryPanel* History;
    QMenu* Menu;
    TAboutBox* AboutBox;

    // The picture last built by ShowFormula (null before the first one).
    const QImage& Picture() const { return picture; }
    // The help window, once it has been opened.
    THelpWindow* HelpWindow() const { return helpWindow; }
    // The window "Étapes du calcul", once it has been opened.
    TStepsWindow* StepsWindow() const { return stepsWindow; }

    void Edit1KeyPress();
    // A change of the line: with the preview on, a line that reads becomes
    // the formula shown.
    void Edit1Change();
    void ShowFormula();
    void InsButtonClick();
    void CopyButtonClick();
    virtual void CalcButtonClick();
    virtual void EnvButtonClick();
    void HelpButtonClick();
    void AboutButtonClick();
    void ExitButtonClick();
    void FormResize();

    void CopyTextClick();
    void CopyLatexClick();
    void CopyMathmlClick();
    void SaveImageClick();
    // Writes the picture shown to path, as SVG or PDF when it ends in ".svg"
    // or ".pdf", else as PNG; false after an error box.
    bool SavePicture(const QString& path);
    void StepsClick();
    void FactorClick();
    void SolveClick();
    void DeriveClick();
    // The unknown that Résoudre and Dériver use for a formula of several
    // names: a small choice, proposed first; "" when it was cancelled.
    virtual QString ChooseUnknown(const QStringList& names, const QString& proposed);
    void HistoryClick();
    void ClearHistoryClick();
    // Shift+F10 or the menu key: the context menu of the control that has
    // the focus (an entry of the history, else the picture's).
    void ContextMenuClick();

    int Zoom() const { return zoom; }
    void SetZoom(int percent);
    void ZoomIn();
    void ZoomOut();
    void ActualSize();
    bool Preview() const { return preview; }
    void SetPreview(bool on);
    // The saisie souple: the line rewritten as a student means it (2x, 1,5,
    // x², √2) before it is read.
    bool Relaxed() const { return relaxed; }
    void SetRelaxed(bool on);
    // The écriture usuelle: the textbook picture in the window, the steps
    // and the history, and in the copies and files; off, the design's
    // picture. It needs the math font.
    bool Textbook() const { return textbook; }
    void SetTextbook(bool on);
    // The background of a copied textbook picture: white or transparent.
    bool CopyTransparent() const { return copyTransparent; }
    void SetCopyTransparent(bool on);
    // How the pictures are drawn now: the writing, the zoom, the screen's
    // density and the width of the picture's area.
    TPictureStyle PictureStyle() const;

    // What the status line says of a command that has no formula to work on.
    static const QString NoFormula;
    static const QString NothingToCopy;

  protected:
    void FormCreate();
    void FormDestroy();

    // Ctrl and the wheel over the picture zooms.
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void createPanel();
    void createPicture();
    void createCommands();
    void createCopyBackgroundMenu();
    void addCommand(const TCommandRow& row);
    QToolButton* addButton(const TButtonRow& place, QAction* action);
    // Up (-1) or Down (+1) in the entry line.
    void walkHistory(int step);
    // The read tree becomes the formula shown; line is the text it was read from.
    void replaceFormula(PNode read, const std::string& line);
    void placeControls();
    void showPicture(bool boxes);
    void showValue();
    // The decimal value under the picture, from its real's text
    // ("0.83333333"; "" for none), in the writing shown.
    void setValue(const std::string& value);
    // Says in the status line what a command did, or why it did nothing.
    void say(const QString& message);
    // The picture shown belongs to an older formula than the line's.
    void markPictureStale();
    // The formula shown enters the history with what it shows.
    void recordShown(const char* command = "");
    struct TAlgebraRun {
        bool Changed = false;
        std::string Message; // UTF-8, or "" to say nothing of its own
    };
    void
    runAlgebra(const char* action,
               const std::function<TAlgebraRun(TCommand&, PNode, TCalculationSteps&)>& command);
    bool unknownFor(std::string& unknown);
    void createHistory();
    // A copy: reading the formula again changes the history.
    void reuseEntry(THistoryEntry entry, bool calculate);
    // Puts the text on the clipboard and says so.
    void copyText(const std::string& text, const char* mimeType, const char* said);
    void showZoom();
    // The steps window, when it is open, shows the last steps as the window
    // draws now.
    void refreshSteps();
    // Runs a calculation of the formula shown and redraws it when it changed;
    // an abandoned one is not run again until the formula changes.
    enum class TOutcome { Changed, Unchanged, Abandoned };
    TOutcome runCalculation(const std::function<bool(TCommand&, PNode)>& command,
                            std::string& abandonedOn);
    QString calculatedNote() const;
    // Runs one command within its limits, on a large stack unless its depth
    // is bounded; false when it was abandoned, after its error has been shown
    // in the box "Vorn".
    bool guarded(const std::function<void()>& command, bool largeStack = true);
    void saveSettings();

    QImage picture;
    THelpWindow* helpWindow = nullptr;
    TStepsWindow* stepsWindow = nullptr;
    // The steps of the last exact calculation.
    TCalculationSteps lastSteps;
    // The line of the formula shown, as it was read (UTF-8).
    std::string shownLine;
    // The line as it was typed that the formula shown was read from.
    QString readFrom;
    // The text of the picture shown, "1/2+1/3 = 5/6" (UTF-8).
    std::string shownText;
    // The real's text of the value under the picture, "0.83333333", or "".
    std::string shownValue;
    int zoom = 100;
    bool preview = true;
    bool relaxed = true;
    bool textbook = false;
    bool copyTransparent = false;
    QAction* relaxedAction = nullptr;
    QAction* textbookAction = nullptr;
    QAction* whiteCopyAction = nullptr;
    QAction* transparentCopyAction = nullptr;
    QMenu* copyBackgroundMenu = nullptr;
    QAction* previewAction = nullptr;
    QAction* historyAction = nullptr;
    // The formula texts on which each calculation was abandoned.
    std::string exactAbandonedOn, approximateAbandonedOn;
    std::map<std::string, std::string> algebraAbandonedOn;
    // The unknown chosen for each formula line of several names.
    QHash<QString, QString> chosenUnknowns;
    // Counts the changes of the formula, so that the box of a picture too
    // large opens once for each formula and zoom.
    unsigned changes = 0;
    unsigned tooLargeSaidAt = ~0u;
    int tooLargeZoom = 0;
};

} // namespace vorn
