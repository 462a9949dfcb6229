// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command-line front end: vorn [OPTIONS] FORMULA...
#include <string>

#include "tree/node.h"

namespace vorn {

// Writes the picture of a formula as a PNG file; false with a message.
using PngWriter = bool (*)(PNode root, const std::string& path, std::string& error);

// Runs the command line; returns the exit status. Without a PNG writer (a
// build without Qt) --png is refused.
int RunCommandLine(int argc, char** argv, PngWriter writePng = nullptr);

} // namespace vorn
