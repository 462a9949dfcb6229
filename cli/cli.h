// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command-line front end: vorn [OPTIONS] FORMULA...
#include <string>

#include "tree/node.h"

namespace vorn {

// The pictures that Qt paints.
enum class CliPicture { Png, Pdf };

class TMathFont;

// Writes the picture of a formula (the textbook picture, set in textbook,
// when that is not nil) as a PNG or PDF file; false with a message.
using PictureWriter = bool (*)(PNode root, CliPicture kind, const TMathFont* textbook,
                               const std::string& path, std::string& error);

// Runs the command line; returns the exit status. Without a picture writer (a
// build without Qt) --png and --pdf are refused.
int RunCommandLine(int argc, char** argv, PictureWriter writePicture = nullptr);

} // namespace vorn
