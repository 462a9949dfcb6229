// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/formula_line.h"

#include <QAction>
#include <QKeyEvent>
#include <QTimer>
#include <QValidator>

#include <cstdlib>

namespace vorn {
namespace {

// Past this many characters typed, pasted or deleted, the undo history starts
// again: it would otherwise grow with every paste, however often the line is
// cleared.
constexpr qsizetype UndoBudget = 16 * TFormulaLine::MaxLength;

// Drops every blank from the line, keeping the cursor after the same
// character, so that a copied "1/2+1/3 = 5/6" reads back.
class TBlankDropper : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        QString kept;
        kept.reserve(input.size());
        int keptPos = 0;
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (input[i].isSpace()) continue;
            kept += input[i];
            if (i < pos) ++keptPos;
        }
        if (kept.size() != input.size()) {
            input = kept;
            pos = keptPos;
        }
        return Acceptable;
    }
};

// A key that types its character in the line: without Ctrl, with a printable
// text.
bool typesCharacter(const QKeyEvent* key) {
    return !(key->modifiers() & Qt::ControlModifier) && !key->text().isEmpty() &&
           key->text().front().isPrint();
}

} // namespace

TFormulaLine::TFormulaLine(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(MaxLength);
    setValidator(new TBlankDropper(this));
    connect(this, &QLineEdit::textChanged, this, &TFormulaLine::countEdit);
}

QAction* TFormulaLine::windowCommand(const QKeyEvent* key, bool anyKeypad) const {
    Qt::KeyboardModifiers modifiers = key->modifiers();
    if (anyKeypad) modifiers &= ~Qt::KeypadModifier;
    const QKeySequence pressed(QKeyCombination(modifiers, Qt::Key(key->key())));
    for (QAction* action : window()->actions())
        for (const QKeySequence& keys : action->shortcuts())
            if (keys.matches(pressed) == QKeySequence::ExactMatch) return action;
    return nullptr;
}

// A window's shortcut that types no character goes to the window, even when
// the line would take it as its own key (Shift+Insert to paste, Ctrl+E for
// the end of the line on some systems).
bool TFormulaLine::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!typesCharacter(key) && windowCommand(key, true)) {
            key->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void TFormulaLine::keyPressEvent(QKeyEvent* key) {
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && modifiers == Qt::NoModifier)
        return emit HistoryKey(key->key() == Qt::Key_Up ? -1 : 1);
    QLineEdit::keyPressEvent(key);
    if (!typesCharacter(key)) return;
    // The character typed is the key: "=" typed with Shift is "=".
    QKeyEvent typed(QEvent::KeyPress, key->key(), key->modifiers() & ~Qt::ShiftModifier);
    if (QAction* command = windowCommand(&typed, false)) command->trigger();
}

void TFormulaLine::countEdit(const QString& text) {
    edited_ += std::max<qsizetype>(1, std::abs(text.size() - lastLength_));
    lastLength_ = text.size();
    if (edited_ <= UndoBudget || resetPending_) return;
    resetPending_ = true;
    // After the change has been made: setting the text from inside its own
    // signal would rewrite the line while it is being edited.
    QTimer::singleShot(0, this, &TFormulaLine::restartUndo);
}

// Setting the text starts a new undo history; the cursor and the selection
// are put back where they were, and nobody is told of a change.
void TFormulaLine::restartUndo() {
    resetPending_ = false;
    edited_ = 0;
    const int cursor = cursorPosition();
    const int start = selectionStart();
    const auto length = static_cast<int>(selectedText().size());
    const bool blocked = blockSignals(true);
    setText(text());
    if (start >= 0)
        setSelection(start, length);
    else
        setCursorPosition(cursor);
    blockSignals(blocked);
}

} // namespace vorn
