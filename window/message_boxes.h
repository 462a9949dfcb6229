// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's message boxes: the reader's errors and the errors that end a
// command.
#include <exception>
#include <string>

class QWidget;

namespace vorn {

// The text of an error that escaped a handler, ending with a period:
// "Plus de mémoire." for exhausted memory, otherwise the error's own text.
std::string CommandErrorText(std::exception_ptr error);

// The box "Vorn" with a stop icon, the error's text and an OK button.
void ShowCommandError(QWidget* parent, const std::string& message);

// The box "Erreur" with the reader's message and its hint, one OK button and
// no icon.
void ShowReaderError(QWidget* parent, const std::string& message);

} // namespace vorn
