// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Catches the modal message boxes a test provokes: each box is read and
// closed as soon as it is shown, so that the test goes on.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <vector>

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

class BoxCatcher : public QObject {
  public:
    BoxCatcher() {
        connect(&timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            boxes.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
            box->done(QMessageBox::Ok);
        });
        timer.start(5);
    }
    std::vector<SeenBox> boxes;

  private:
    QTimer timer;
};
