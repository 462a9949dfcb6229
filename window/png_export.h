// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The formula pictures of the command line written as PNG and PDF files,
// also on a machine without a display server.
#include <string>

#include "cli/cli.h"
#include "tree/node.h"

namespace vorn {

// Makes sure a Qt GUI application exists for painting (on the offscreen
// platform when there is none yet); false, with a French message in error,
// when a non-GUI application is already running. Best called on the main
// thread before any other Qt use.
bool EnsureGuiApplication(std::string& error);

// Writes the monochrome picture of root (as the window shows it) to path;
// false with a French message in error when there is no formula, the picture
// is larger than 32,767 pixels on a side, or the file cannot be written.
bool WriteFormulaPng(PNode root, const std::string& path, std::string& error);

// Writes the picture of root to path as PNG or PDF: the design's picture
// (PDF in vectors, at its size at 100 %), or when textbook is not nil the
// textbook picture set in it (PNG at 300 dots per inch in grey levels on
// white, PDF in vectors at zoom 1); false with a French message as
// WriteFormulaPng.
bool WriteCliPicture(PNode root, CliPicture kind, const TMathFont* textbook,
                     const std::string& path, std::string& error);

} // namespace vorn
