// Without arguments Vorn opens its window; with arguments it is the command line.
#include "shell/cli.h"
#include "shell/window_main.h"

int main(int argc, char** argv) {
    if (argc > 1) return vorn::RunCommandLine(argc, argv);
    return vorn::RunWindow(argc, argv);
}
