// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
namespace vorn {
// Opens the main window and runs the event loop; returns the exit status.
int RunWindow(int argc, char** argv);
} // namespace vorn
