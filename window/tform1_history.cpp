// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's history panel: what enters it, and an entry taken back.
#include <QAction>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QScrollArea>

#include "window/history_panel.h"
#include "window/tform1.h"

namespace vorn {

void TForm1::createHistory() {
    History = new THistoryPanel(this);
    addDockWidget(Qt::RightDockWidgetArea, History);
    History->hide();
    connect(History, &THistoryPanel::Chosen, this,
            [this](const THistoryEntry& entry) { reuseEntry(entry, false); });
    connect(History, &THistoryPanel::Recalculated, this,
            [this](const THistoryEntry& entry) { reuseEntry(entry, true); });
    connect(History, &THistoryPanel::Said, this, &TForm1::say);
    // The entry of the menu follows the panel, closed with its own button
    // or hidden with the window.
    connect(History, &QDockWidget::visibilityChanged, historyAction, &QAction::setChecked);
}

void TForm1::HistoryClick() {
    History->setVisible(historyAction->isChecked());
    if (History->isVisible()) History->List->setFocus();
}

void TForm1::ClearHistoryClick() {
    History->Clear();
}

void TForm1::ContextMenuClick() {
    if (History->List->hasFocus()) return History->ShowEntryMenu();
    Menu->popup(PictureArea->mapToGlobal(PictureArea->rect().topLeft() + QPoint(8, 8)));
}

// The result shown is kept as its text, with the command that made it.
void TForm1::recordShown(const char* command) {
    if (!Formula || shownLine.empty()) return;
    THistoryEntry entry{shownLine, "", "", command};
    if (Formula->Kind == nkApprox)
        entry.Value = QString::fromUtf8("≈ ").toStdString() + Formula->Child[1]->Text.str();
    else if (*command) {
        entry.Exact = shownText;
        // As the design writes it, so that the entry reads back.
        if (!shownValue.empty()) entry.Value = "≈ " + shownValue;
    }
    History->Record(entry);
}

// The formula goes back in the line, shown; calculated again as it was.
void TForm1::reuseEntry(THistoryEntry entry, bool calculate) {
    Edit1->setText(QString::fromStdString(entry.Line));
    Edit1->setFocus();
    if (!calculate) return;
    Edit1KeyPress();
    if (QAction* command = findChild<QAction*>(QString::fromStdString(entry.Command)))
        command->trigger();
}

} // namespace vorn
