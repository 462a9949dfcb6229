// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the main window: the window sees every key before the focused
// control (KeyPreview), the entry line's own keys, Ctrl+wheel over the picture.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QWheelEvent>

#include "window/formula_line.h"
#include "window/tform1.h"

namespace vorn {
namespace {

// The key that types "=" in the current layout, on the main keyboard (with
// Shift on layouts that need it); the key that types "+" is not it.
bool isEqualKey(const QKeyEvent* key) {
    return key->key() == Qt::Key_Equal && !(key->modifiers() & Qt::KeypadModifier);
}

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel && watched == PictureArea->viewport()) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier)) return false;
        const int steps = wheel->angleDelta().y();
        if (steps > 0) ZoomIn();
        if (steps < 0) ZoomOut();
        return true;
    }
    // The line gives up the window's shortcuts that it would take as its own
    // keys (Ctrl+E for the end of the line on some systems).
    if (event->type() == QEvent::ShortcutOverride && watched == Edit1)
        return takesShortcut(static_cast<QKeyEvent*>(event));
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The window watches the keys of the whole application (KeyPreview). A
    // key event travels up from the focused control to its parents; the
    // window looks at it once, when it reaches the first of them.
    QWidget* first = focusWidget() ? focusWidget() : this;
    if (watched == first && FormKeyDown(key)) return true;
    if (watched == Edit1) {
        if (isEnter(key)) {
            Edit1KeyPress();
            return true;
        }
        if (walkHistory(key)) return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool TForm1::takesShortcut(QKeyEvent* key) const {
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* action : actions())
        for (const QKeySequence& keys : action->shortcuts())
            if (keys.matches(pressed) == QKeySequence::ExactMatch) return true;
    return false;
}

// F1 and Insert act whatever modifiers are held (Shift+Insert included, so
// it selects the line rather than pasting), the keypad's Insert too.
bool TForm1::FormKeyDown(QKeyEvent* key) {
    if (key->key() == Qt::Key_F1) {
        HelpButtonClick();
        return true;
    }
    if (key->key() == Qt::Key_Insert) {
        InsButtonClick();
        return true;
    }
    if (isEqualKey(key)) {
        if (key->modifiers() & Qt::ControlModifier)
            EnvButtonClick();
        else
            CalcButtonClick();
        // Not consumed: the character of the key still reaches the control.
    }
    return false;
}

bool TForm1::walkHistory(QKeyEvent* key) {
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) return false;
    const std::string current = Edit1->text().toStdString();
    std::string shown;
    if (key->key() == Qt::Key_Up)
        shown = history.previous(current);
    else if (key->key() == Qt::Key_Down)
        shown = history.next(current);
    else
        return false;
    Edit1->setText(QString::fromStdString(shown));
    return true;
}

} // namespace vorn
