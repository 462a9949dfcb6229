// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the main window that are not its commands' shortcuts: the
// walk in the formulas entered, Ctrl+wheel over the picture.
#include <QScrollArea>
#include <QWheelEvent>

#include "window/formula_line.h"
#include "window/tform1.h"

namespace vorn {

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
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
    const std::string shown = step < 0 ? history.previous(current) : history.next(current);
    Edit1->setText(QString::fromStdString(shown));
}

} // namespace vorn
