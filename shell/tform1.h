#pragma once
// The main window Form1: the entry line, the tool panel of seven buttons and
// the picture of the formula shown. It owns the tree of that formula.
#include <QImage>
#include <QWidget>
#include <functional>

#include "shell/formula_history.h"
#include "tree/node.h"

class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;
class QKeyEvent;

namespace vorn {

class TAboutBox;
class THelpWindow;

class TForm1 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The root of the formula shown; nil until a formula has been read.
    PNode Formula = nullptr;

    QFrame* Panel1;
    QToolButton* InsButton;
    QToolButton* CopyButton;
    QToolButton* CalcButton;
    QToolButton* EnvButton;
    QToolButton* HelpButton;
    QToolButton* AboutButton;
    QToolButton* ExitButton;
    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Image1;
    TAboutBox* AboutBox;

    // The picture last built by ShowFormula (null before the first one).
    const QImage& Picture() const { return picture; }
    // The help window, once it has been opened.
    THelpWindow* HelpWindow() const { return helpWindow; }

    void Edit1KeyPress();
    void ShowFormula();
    void InsButtonClick();
    void CopyButtonClick();
    virtual void CalcButtonClick();
    virtual void EnvButtonClick();
    void HelpButtonClick();
    void AboutButtonClick();
    void ExitButtonClick();
    void FormResize();

  protected:
    void FormCreate();
    void FormDestroy();
    // A key pressed anywhere in the window, before the focused control sees
    // it; true when the key is consumed.
    bool FormKeyDown(QKeyEvent* key);

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void createPanel();
    QToolButton* addButton(const char* name, const char* picture, const char* hint, int x);
    bool walkHistory(QKeyEvent* key);
    // Runs a calculation of the formula shown and redraws it when it changed.
    void runCalculation(bool (*command)(PNode));
    // Runs one command within its limits, on a large stack unless its depth
    // is bounded; false when it was abandoned, after its error has been shown
    // in the box "Vorn".
    bool guarded(const std::function<void()>& command, bool largeStack = true);

    QImage picture;
    THelpWindow* helpWindow = nullptr;
    FormulaHistory history;
};

} // namespace vorn
