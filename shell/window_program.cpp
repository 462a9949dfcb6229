// The window program, started by vorn for the window and for PNG pictures:
// without arguments it opens the window; with arguments it is the command
// line with the PNG writer.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shell/cli.h"
#include "shell/launch_window.h"
#include "shell/png_export.h"
#include "shell/window_main.h"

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
        std::fputs("vorn : aucun affichage pour ouvrir la fenêtre ; en ligne de commande : "
                   "vorn --help\n",
                   stderr);
        return 2;
    }
    // Painting needs a Qt application, made here on the main thread and only
    // when a picture is asked for.
    if (vorn::WantsPng(argc, argv)) {
        std::string error;
        if (!vorn::EnsureGuiApplication(error)) {
            std::fprintf(stderr, "vorn : %s\n", error.c_str());
            return 1;
        }
    }
    return vorn::RunCommandLine(argc, argv, &vorn::WriteFormulaPng);
}
