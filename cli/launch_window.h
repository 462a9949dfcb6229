// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding and starting the window program from the command line.
#include <string>

namespace vorn {

// Whether the options ask for a picture that Qt paints, PNG or PDF (before
// any "--").
bool WantsQtPicture(int argc, char** argv);

// The window program of this installation: next to the running program (a
// build tree), else in the installation's libexec folder, found from the
// running program's own path (/proc/self/exe) and never through PATH. ""
// when there is none.
std::string WindowProgramPath();

// Replaces this process by the window program with the same arguments;
// returns only when there is none or it cannot be started.
void ExecWindowProgram(char** argv);

} // namespace vorn
