// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon and its resources (pictures and help page).
#include <QIcon>

namespace vorn {

// Makes the compiled-in resources reachable; safe to call more than once.
void InitResources();
// The icon of the main window and of the About box (32 × 32).
QIcon ProgramIcon();

} // namespace vorn
