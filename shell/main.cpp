// Without arguments Vorn opens its window; with arguments it is the command line.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "shell/cli.h"
#include "shell/window_main.h"
#ifdef VORN_WITH_QT
#include "shell/png_export.h"
#endif

namespace {

// Whether the options ask for a PNG picture (before any "--").
bool wantsPng(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--") return false;
        if (arg == "--png" || arg.starts_with("--png=")) return true;
    }
    return false;
}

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
#ifdef VORN_WITH_QT
    // Painting needs a Qt application, made here on the main thread and only
    // when a picture is asked for, so that the text modes start at once.
    if (wantsPng(argc, argv)) {
        std::string error;
        if (!vorn::EnsureGuiApplication(error)) {
            std::fprintf(stderr, "vorn : %s\n", error.c_str());
            return 1;
        }
    }
    return vorn::RunCommandLine(argc, argv, &vorn::WriteFormulaPng);
#else
    (void)wantsPng;
    return vorn::RunCommandLine(argc, argv);
#endif
}
