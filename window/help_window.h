// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window: the program's own French help page, with its topics.
#include <QWidget>

class QTextBrowser;

namespace vorn {

class THelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit THelpWindow(QWidget* owner = nullptr);

    QTextBrowser* Browser;

    // Shows the window at the start of the page, its contents.
    void ShowContents();
    // Scrolls to a topic, an anchor of the page ("Main_Index").
    void JumpTo(const QString& topic);
};

} // namespace vorn
