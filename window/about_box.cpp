// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/about_box.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <string>

#include "cli/version.h"
#include "window/program_icon.h"

namespace vorn {
namespace {

// Builds the about dialog: a sunken panel with the icon and the text labels, above an OK button
// that accepts the dialog. The constructor makes the panel before any label, because addLabel
// parents each one to it, and then arranges them in a grid. Each showing centres the dialog again
// and returns the focus to the button.
const QColor Silver(0xC0, 0xC0, 0xC0);

} // namespace

// The box keeps its designed sizes as minimums and grows to fit its texts at
// any font size. Silver with black labels, whatever the theme.
TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle(QString::fromUtf8("À propos"));
    // The qualifier is needed: inside the class, plain ProgramIcon is the label member, not the
    // function.
    setWindowIcon(vorn::ProgramIcon());
    // QPalette derives its other colours from this one, so the text stays dark on silver even
    // under a dark theme.
    setPalette(QPalette(Silver));

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setMinimumSize(281, 161);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setFixedSize(32, 32);
    // The ratio asks for enough pixels on a dense screen: at 2, up to 64 by 64 for the same 32 by
    // 32 label.
    ProgramIcon->setPixmap(vorn::ProgramIcon().pixmap(QSize(32, 32), devicePixelRatioF()));

    ProductName = addLabel("ProductName", "VORN", true);
    // The temporary string lives until the call returns, and addLabel has copied the text by then.
    Version = addLabel("Version", (std::string("Version ") + ProgramVersion).c_str(), true);
    Label1 = addLabel("Label1", "(Juin 1999)", false);
    Copyright = addLabel("Copyright", "Copyright © 1999-2026 Les auteurs de Vorn", true);
    Comments = addLabel("Comments", "Affichage et calcul de formules algébriques", false);
    Comments->setWordWrap(true);
    Licence = addLabel("Licence",
                       "Ce programme est un logiciel libre, sous licence GNU GPL version 3 "
                       "ou ultérieure (GPL-3.0-or-later).",
                       false);
    Licence->setWordWrap(true);

    // The icon at the left of the first three lines; the labels centred
    // across the panel, as they were laid out.
    auto* grid = new QGridLayout(Panel1);
    grid->setContentsMargins(16, 8, 16, 12);
    grid->setVerticalSpacing(2);
    // Equal minimums on both sides, each wider than the 32-pixel icon, balance the middle column.
    grid->setColumnMinimumWidth(0, 40);
    grid->setColumnMinimumWidth(2, 40);
    grid->addWidget(ProgramIcon, 0, 0, 3, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(ProductName, 0, 1);
    grid->addWidget(Version, 1, 1);
    grid->addWidget(Label1, 2, 1);
    grid->setRowMinimumHeight(3, 14);
    grid->addWidget(Copyright, 4, 0, 1, 3);
    grid->setRowMinimumHeight(5, 14);
    grid->addWidget(Comments, 6, 0, 1, 3);
    grid->addWidget(Licence, 7, 0, 1, 3);
    // The empty last row takes any spare height, so the labels stay together at the top.
    grid->setRowStretch(8, 1);

    OKButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setMinimumSize(77, 27);
    QFont bold = OKButton->font();
    bold.setBold(true);
    OKButton->setFont(bold);
    OKButton->setDefault(true);
    OKButton->setFocus();
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 9, 30);
    layout->setSpacing(17);
    layout->addWidget(Panel1, 1);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    // Ties the dialog to its size hint: it follows the fonts and the wrapped texts, and the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QLabel* TAboutBox::addLabel(const char* name, const char* text, bool bold) {
    auto* label = new QLabel(QString::fromUtf8(text), Panel1);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Starts from the label's own font, so that only the weight changes.
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// Subtracting the dialog's own centre turns the screen's centre into a top-left corner: for a 1920
// by 1040 area at the origin and a 300 by 300 dialog, (959, 519) - (149, 149) = (810, 370).
// Without a screen the position is left alone.
void TAboutBox::showEvent(QShowEvent* event) {
    // Centred on the screen, whatever the main window's place.
    if (QScreen* here = screen()) move(here->availableGeometry().center() - rect().center());
    OKButton->setFocus();
    QDialog::showEvent(event);
}

} // namespace vorn
