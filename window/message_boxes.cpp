// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/message_boxes.h"

#include <QMessageBox>

#include "tree/command_guard.h"

namespace vorn {

// Turns a captured exception into text for the user, and shows messages in modal boxes whose exec
// returns only once they are closed. Rethrowing is how the exception's type is recovered, so the
// pointer must not be null.
std::string CommandErrorText(std::exception_ptr error) {
    std::string text;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        text = AbandonMessage(e);
    } catch (...) {
        text = "Erreur inconnue";
    }
    // Testing for empty first keeps back() valid; "Erreur inconnue" becomes "Erreur inconnue.".
    if (text.empty() || text.back() != '.') text += '.';
    return text;
}

void ShowCommandError(QWidget* parent, const std::string& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Vorn"), QString::fromStdString(message),
                    QMessageBox::Ok, parent);
    box.exec();
}

void ShowReaderError(QWidget* parent, const std::string& message) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Erreur"), QString::fromStdString(message),
                    QMessageBox::Ok, parent);
    box.exec();
}

} // namespace vorn
