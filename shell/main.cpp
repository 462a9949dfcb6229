// Without arguments Vorn opens its window; with arguments it is the command line.
#include <string_view>

#include "shell/cli.h"
#include "shell/window_main.h"
#ifdef VORN_WITH_QT
#include <cstdio>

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

} // namespace

int main(int argc, char** argv) {
    if (argc == 1) return vorn::RunWindow(argc, argv);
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
