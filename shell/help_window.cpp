/*
 * Shows the help page, loaded once from the program's resources, in a browser that fills its own
 * window. ShowContents goes back to the top, so JumpTo has to come after it.
 */
#include "shell/help_window.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "shell/program_icon.h"

namespace vorn {

// Qt::Window gives a separate window, though the owner still deletes it.
THelpWindow::THelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName("HelpWindow");
    setWindowTitle("Aide de Vorn");
    setWindowIcon(ProgramIcon());
    // Closing the main window ends the program even while help is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    Browser = new QTextBrowser(this);
    Browser->setObjectName("HelpBrowser");
    Browser->setOpenExternalLinks(false);
    Browser->setSource(QUrl("qrc:/help/vorn.html"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Browser);
    resize(640, 520);
}

// Raising and activating matter when the window is already open behind another.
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
