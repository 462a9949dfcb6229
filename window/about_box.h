// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box: the program's icon, name, version and copyright line.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace vorn {

class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Label1;
    QLabel* Copyright;
    QLabel* Comments;
    QLabel* Licence; // the licence, in one French sentence
    QPushButton* OKButton;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* addLabel(const char* name, const char* text, bool bold);
};

} // namespace vorn
