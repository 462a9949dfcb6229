// SPDX-License-Identifier: GPL-3.0-or-later
// The window program, started by vorn for the window and for PNG pictures:
// without arguments it opens the window; with arguments it is the command
// line with the PNG writer.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/cli.h"
#include "cli/cli_messages.h"
#include "cli/launch_window.h"
#include "window/png_export.h"
#include "window/window_main.h"

namespace {

// Whether a window can be shown: a display server, or a platform named for Qt.
bool haveDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ||
           std::getenv("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 1) {
        if (haveDisplay()) return vorn::RunWindow(argc, argv);
        vorn::Complain(vorn::CliText(vorn::CliMessage::NoDisplay));
        return 2;
    }
    // Painting needs a Qt application, made here on the main thread and only
    // when a picture is asked for.
    if (vorn::WantsPng(argc, argv)) {
        std::string error;
        if (!vorn::EnsureGuiApplication(error)) {
            vorn::Complain(error);
            return 1;
        }
    }
    return vorn::RunCommandLine(argc, argv, &vorn::WriteFormulaPng);
}
