// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/help_window.h"

#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "window/program_icon.h"

namespace vorn {

THelpWindow::THelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName("HelpWindow");
    setWindowTitle("Aide de Vorn");
    setWindowIcon(ProgramIcon());
    // Closing the main window ends the program even while help is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    Browser = new QTextBrowser(this);
    Browser->setObjectName("HelpBrowser");
    Browser->setOpenExternalLinks(false);
    // The page's colours are chosen for a white page: the page stays white
    // with black text in a dark theme too.
    QPalette page = Browser->palette();
    page.setColor(QPalette::Base, Qt::white);
    page.setColor(QPalette::Text, Qt::black);
    page.setColor(QPalette::Link, QColor(0x20, 0x50, 0xC0));
    page.setColor(QPalette::LinkVisited, QColor(0x60, 0x30, 0x90));
    Browser->setPalette(page);
    Browser->setSource(QUrl("qrc:/help/vorn.html"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Browser);
    resize(640, 520);
    // Escape closes the window, as it closes a dialog.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void THelpWindow::ShowContents() {
    Browser->verticalScrollBar()->setValue(0);
    show();
    raise();
    activateWindow();
}

void THelpWindow::JumpTo(const QString& topic) {
    Browser->scrollToAnchor(topic);
}

} // namespace vorn
