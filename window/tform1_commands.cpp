// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands: one action each, serving its tool button, its menu
// entry and its keys, with its text, hint and keys written once in the table
// below. Adding a command is adding a row.
#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QMenu>
#include <QScrollArea>
#include <QToolButton>

#include "display/textbook_picture.h"
#include "window/button_pictures.h"
#include "window/french_keys.h"
#include "window/tform1.h"

namespace vorn {

// A tool button: the member that holds it, its name, picture and place.
struct TButtonRow {
    QToolButton* TForm1::*Member = nullptr;
    const char* Name = "";
    const char* Picture = ""; // "" for a picture of the badge alone
    const char* Badge = "";
    int X = 0;
};

struct TCommandRow {
    const char* Name; // the action's object name
    const char* Text; // its menu entry; "" keeps it out of the menu
    const char* Hint; // its button's hint, followed by its first key; "" for the text
    const char* Keys; // its keys, "; " between two
    void (TForm1::*Handler)();
    TButtonRow Button = {};
    bool GroupStart = false; // a separator before it in the menu
    bool Checkable = false;
};

namespace {

// In the order of the menu; the focus goes through the buttons from left to
// right. "=" and Shift with the key that types "=" on layouts
// that need it: the entry line types the character and runs the command too.
// Ctrl and that key runs the approximate calculation, so the zoom takes the
// key that types "+" and the keypad's. F1 and Insert act with Shift held too
// (Shift+Insert selects the line rather than pasting).
const TCommandRow Commands[] = {
    {"InsAction",
     "",
     "Éditer une formule",
     "Ins; Shift+Ins",
     &TForm1::InsButtonClick,
     {&TForm1::InsButton, "InsButton", "pencil", "", 8}},
    {"CopyImageAction",
     "Copier l'image",
     "Copier dans Presse-Papiers",
     "Ctrl+Shift+C",
     &TForm1::CopyButtonClick,
     {&TForm1::CopyButton, "CopyButton", "sheets", "", 40}},
    {"CalcAction",
     "",
     "Calcul exact",
     "=",
     &TForm1::CalcButtonClick,
     {&TForm1::CalcButton, "CalcButton", "calculator", "=", 80}},
    {"EnvAction",
     "",
     "Calcul approché",
     "Ctrl+=",
     &TForm1::EnvButtonClick,
     {&TForm1::EnvButton, "EnvButton", "calculator_sheet", "≈", 112}},
    {"CopyTextAction", "Copier le texte", "", "Ctrl+Shift+T", &TForm1::CopyTextClick},
    {"CopyLatexAction", "Copier en LaTeX", "", "Ctrl+Shift+L", &TForm1::CopyLatexClick},
    {"CopyMathmlAction", "Copier en MathML", "", "Ctrl+Shift+M", &TForm1::CopyMathmlClick},
    {"SaveImageAction", "Enregistrer l'image…", "", "Ctrl+S", &TForm1::SaveImageClick},
    {"FactorAction",
     "Factoriser",
     "",
     "Ctrl+F",
     &TForm1::FactorClick,
     {&TForm1::FactorButton, "FactorButton", "", "( )", 144},
     true},
    {"SolveAction",
     "Résoudre",
     "",
     "Ctrl+R",
     &TForm1::SolveClick,
     {&TForm1::SolveButton, "SolveButton", "", "x=?", 176}},
    {"DeriveAction",
     "Dériver",
     "",
     "Ctrl+D",
     &TForm1::DeriveClick,
     {&TForm1::DeriveButton, "DeriveButton", "", "f′", 208}},
    {"StepsAction", "Étapes du calcul", "", "Ctrl+E", &TForm1::StepsClick, {}, true},
    {"HistoryAction", "Historique", "", "Ctrl+H", &TForm1::HistoryClick, {}, false, true},
    {"ClearHistoryAction", "Effacer l'historique", "", "Ctrl+Shift+Del",
     &TForm1::ClearHistoryClick},
    {"ZoomInAction", "Zoom avant", "", "Ctrl++; Ctrl+Shift++", &TForm1::ZoomIn, {}, true},
    {"ZoomOutAction", "Zoom arrière", "", "Ctrl+-", &TForm1::ZoomOut},
    {"ActualSizeAction", "Taille réelle", "", "Ctrl+0", &TForm1::ActualSize},
    {"PreviewAction", "Aperçu en direct", "", "Ctrl+Shift+A", nullptr, {}, false, true},
    {"RelaxedAction", "Saisie souple", "", "Ctrl+Shift+S", nullptr, {}, false, true},
    {"TextbookAction", "Écriture usuelle", "", "Ctrl+Shift+U", nullptr, {}, false, true},
    {"HelpAction",
     "Aide",
     "",
     "F1; Shift+F1",
     &TForm1::HelpButtonClick,
     {&TForm1::HelpButton, "HelpButton", "question_mark", "", 248},
     true},
    {"AboutAction",
     "À propos…",
     "",
     "Ctrl+I",
     &TForm1::AboutButtonClick,
     {&TForm1::AboutButton, "AboutButton", "letter_i", "", 280}},
    {"QuitAction",
     "Quitter",
     "",
     "Ctrl+Q",
     &TForm1::ExitButtonClick,
     {&TForm1::ExitButton, "ExitButton", "open_door", "", 328}},
    {"ContextMenuAction", "", "Menu contextuel", "Shift+F10; Menu", &TForm1::ContextMenuClick},
};

// The badges tell the two calculations apart; the algebra commands are
// pictures of their signs.
QIcon buttonPicture(const TButtonRow& place) {
    const QString badge = QString::fromUtf8(place.Badge);
    return *place.Picture ? ButtonPicture(place.Picture, badge) : TextPicture(badge);
}

} // namespace

// The menu and the buttons of the commands, on the panel.
void TForm1::createCommands() {
    Menu = new QMenu(this);
    Menu->setObjectName("Menu");
    for (const TCommandRow& row : Commands)
        addCommand(row);
    QList<QToolButton*> buttons = Panel1->findChildren<QToolButton*>();
    std::sort(buttons.begin(), buttons.end(),
              [](const QToolButton* a, const QToolButton* b) { return a->x() < b->x(); });
    for (qsizetype k = 1; k < buttons.size(); ++k)
        setTabOrder(buttons[k - 1], buttons[k]);
    historyAction = findChild<QAction*>("HistoryAction");
    previewAction = findChild<QAction*>("PreviewAction");
    connect(previewAction, &QAction::toggled, this, &TForm1::SetPreview);
    relaxedAction = findChild<QAction*>("RelaxedAction");
    connect(relaxedAction, &QAction::toggled, this, &TForm1::SetRelaxed);
    textbookAction = findChild<QAction*>("TextbookAction");
    connect(textbookAction, &QAction::toggled, this, &TForm1::SetTextbook);
    // Without its font the entry says what to install.
    if (!MathFont.Loaded()) {
        textbookAction->setEnabled(false);
        textbookAction->setText(QString::fromUtf8(
            "Écriture usuelle : police mathématique introuvable (fonts-texgyre-math)"));
    }
    createCopyBackgroundMenu();
}

// "Fond de l'image copiée", after "Écriture usuelle": the background of the
// textbook picture copied, white or transparent, one of the two checked.
void TForm1::createCopyBackgroundMenu() {
    copyBackgroundMenu = new QMenu(QString::fromUtf8("Fond de l'image copiée"), Menu);
    copyBackgroundMenu->setObjectName("CopyBackgroundMenu");
    auto* choice = new QActionGroup(copyBackgroundMenu);
    whiteCopyAction = choice->addAction("Blanc");
    whiteCopyAction->setObjectName("WhiteCopyAction");
    transparentCopyAction = choice->addAction("Transparent");
    transparentCopyAction->setObjectName("TransparentCopyAction");
    for (QAction* action : choice->actions()) {
        action->setCheckable(true);
        copyBackgroundMenu->addAction(action);
    }
    whiteCopyAction->setChecked(true);
    connect(transparentCopyAction, &QAction::toggled, this, &TForm1::SetCopyTransparent);
    const QList<QAction*> entries = Menu->actions();
    Menu->insertMenu(entries.value(entries.indexOf(textbookAction) + 1), copyBackgroundMenu);
}

void TForm1::addCommand(const TCommandRow& row) {
    const QString text = QString::fromUtf8(*row.Text ? row.Text : row.Hint);
    auto* action = new QAction(text, this);
    action->setObjectName(row.Name);
    action->setShortcuts(QKeySequence::listFromString(row.Keys, QKeySequence::PortableText));
    action->setCheckable(row.Checkable);
    const QString hint = *row.Hint ? QString::fromUtf8(row.Hint) : text;
    const QString key = FrenchKeyName(action->shortcut());
    action->setToolTip(key.isEmpty() ? hint : hint + " (" + key + ")");
    // The shortcuts act wherever the focus is in the window.
    addAction(action);
    if (row.Handler) connect(action, &QAction::triggered, this, row.Handler);
    if (*row.Text) {
        if (row.GroupStart) Menu->addSeparator();
        Menu->addAction(action);
    }
    if (row.Button.Member) this->*row.Button.Member = addButton(row.Button, action);
}

// The picture belongs to the button, not to the action, so that the menu
// keeps its entries without pictures; the button takes it again after each
// change of the action, which resets it.
QToolButton* TForm1::addButton(const TButtonRow& place, QAction* action) {
    auto* button = new QToolButton(Panel1);
    button->setObjectName(place.Name);
    button->setDefaultAction(action);
    button->setStyle(ButtonStyle);
    const QIcon picture = buttonPicture(place);
    button->setIcon(picture);
    connect(action, &QAction::changed, button, [button, picture] { button->setIcon(picture); });
    button->setAutoRaise(true);
    button->setIconSize(QSize(20, 20));
    button->setAccessibleName(action->toolTip());
    button->setGeometry(place.X, 8, 25, 25);
    return button;
}

} // namespace vorn
