// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The formula entry line: it holds at most what the reader takes, drops the
// blanks of a text pasted or typed into it (the formula language has none),
// and keeps a bounded undo history.
#include <QLineEdit>

#include "tree/text.h"

namespace vorn {

class TFormulaLine : public QLineEdit {
    Q_OBJECT
  public:
    // The longest formula line the reader is given.
    static constexpr int MaxLength = int(MaxLineBytes);

    explicit TFormulaLine(QWidget* parent = nullptr);

  private:
    void countEdit(const QString& text);
    void restartUndo();

    // Characters inserted or removed since the undo history last started.
    qsizetype edited_ = 0;
    qsizetype lastLength_ = 0;
    bool resetPending_ = false;
};

} // namespace vorn
