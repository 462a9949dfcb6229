// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The formula entry line: it holds at most what the reader takes, drops the
// blanks of a text pasted or typed into it (the formula language has none),
// and keeps a bounded undo history. It leaves the window's shortcuts to the
// window, except the keys that type a character: those it types, then runs
// their command too ("=" types "=" and calculates).
#include <QLineEdit>

class QAction;
class QKeyEvent;

#include "tree/text.h"

namespace vorn {

class TFormulaLine : public QLineEdit {
    Q_OBJECT
  public:
    // The longest formula line the reader is given.
    static constexpr int MaxLength = int(MaxLineBytes);

    explicit TFormulaLine(QWidget* parent = nullptr);

  signals:
    // Up (-1) or Down (+1) without a modifier: a walk in the formulas entered.
    void HistoryKey(int step);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* key) override;

  private:
    // The window's command that the key is a shortcut of, if any; the
    // keypad's keys as the main keyboard's when anyKeypad.
    QAction* windowCommand(const QKeyEvent* key, bool anyKeypad) const;
    void countEdit(const QString& text);
    void restartUndo();

    // Characters inserted or removed since the undo history last started.
    qsizetype edited_ = 0;
    qsizetype lastLength_ = 0;
    bool resetPending_ = false;
};

} // namespace vorn
