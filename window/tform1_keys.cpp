// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the main window that are not its commands' shortcuts: the
// walk in the formulas entered, Ctrl+wheel over the picture; the picture's
// focus frame.
#include <QScrollArea>
#include <QWheelEvent>

#include "window/formula_line.h"
#include "window/history_panel.h"
#include "window/tform1.h"

namespace vorn {

// The picture shows that it has the focus with a frame.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PictureArea &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        PictureArea->setFrameShape(PictureArea->hasFocus() ? QFrame::Box : QFrame::NoFrame);
        return false;
    }
    if (event->type() != QEvent::Wheel || watched != PictureArea->viewport())
        return QMainWindow::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier)) return false;
    const int steps = wheel->angleDelta().y();
    if (steps > 0) ZoomIn();
    if (steps < 0) ZoomOut();
    return true;
}

void TForm1::walkHistory(int step) {
    const std::string current = Edit1->text().toStdString();
    FormulaHistory& history = History->Model->History();
    const std::string shown = step < 0 ? history.previous(current) : history.next(current);
    Edit1->setText(QString::fromStdString(shown));
}

} // namespace vorn
