// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window of a test: shown and active, and a line entered into it.
#include <QAction>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "window/tform1.h"

inline std::unique_ptr<vorn::TForm1> OpenWindow() {
    auto form = std::make_unique<vorn::TForm1>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) qWarning("the window did not become active");
    return form;
}

// Types the line and presses Enter.
inline void EnterLine(vorn::TForm1& form, const QString& line) {
    form.Edit1->setText(line);
    QTest::keyClick(form.Edit1, Qt::Key_Return);
}

// Triggers the window's action of that object name.
inline void Trigger(vorn::TForm1& form, const char* action) {
    form.findChild<QAction*>(action)->trigger();
}
