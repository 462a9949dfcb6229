/*
 * Builds a dialog of fixed size: a sunken panel with the program's icon and lines of text, and an
 * OK button below it that accepts the dialog. The constructor creates the panel first, since the
 * icon and the labels made by addLabel are its children. Qt's parent links delete the widgets with
 * the dialog. Showing the dialog places it on the screen and gives the button the focus.
 */
#include "shell/about_box.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <string>

#include "shell/program_icon.h"
#include "shell/version.h"

namespace vorn {
namespace {
constexpr int PanelWidth = 281;
}

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle("A propos");
    // The namespace is spelled out because the member ProgramIcon, a label, hides the function of
    // that name.
    setWindowIcon(vorn::ProgramIcon());
    setFixedSize(298, 243);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(8, 8, PanelWidth, 161);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setGeometry(24, 16, 32, 32);
    ProgramIcon->setPixmap(vorn::ProgramIcon().pixmap(QSize(32, 32), devicePixelRatioF()));

    // The labels are centred across the panel, as they were laid out.
    ProductName = addLabel("ProductName", "VORN", 16, true);
    Version = addLabel("Version", (std::string("Version ") + ProgramVersion).c_str(), 32, true);
    Label1 = addLabel("Label1", "(Juin 1999)", 48, false);
    Copyright = addLabel("Copyright", "Copyright © 2026 Les auteurs de Vorn", 80, true);
    Comments = addLabel("Comments", "Affichage et calcul de formules algébriques", 120, false);
    Comments->setWordWrap(true);
    // Replaces the 18-pixel box from addLabel with one 32 pixels high, so that wrapped text has
    // room.
    Comments->setGeometry(8, 112, PanelWidth - 16, 32);

    OKButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(111, 186, 77, 27);
    QFont bold = OKButton->font();
    bold.setBold(true);
    OKButton->setFont(bold);
    OKButton->setDefault(true);
    OKButton->setFocus();
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

// The box starts 2 pixels above y: a y of 16 gives a box from 14, 18 high.
QLabel* TAboutBox::addLabel(const char* name, const char* text, int y, bool bold) {
    auto* label = new QLabel(QString::fromUtf8(text), Panel1);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(8, y - 2, PanelWidth - 16, 18);
    QPalette black = label->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(black);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// For the 298 by 243 dialog, rect().center() is (148, 121), the offset taken from the screen's
// centre to find the top left corner.
void TAboutBox::showEvent(QShowEvent* event) {
    // Centred on the screen, whatever the main window's place.
    if (QScreen* here = screen()) move(here->availableGeometry().center() - rect().center());
    OKButton->setFocus();
    QDialog::showEvent(event);
}

} // namespace vorn
