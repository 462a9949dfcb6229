// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own diagnostics ("QStandardPaths: XDG_RUNTIME_DIR not set...") are
// English notes for developers; the program keeps them off standard error.
namespace vorn {

// Installs a message handler that drops Qt's debug, information and warning
// messages; a fatal one is told in French before Qt ends the program.
void QuietQt();

} // namespace vorn
