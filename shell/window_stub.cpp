// Stand-in for builds without the window: prints the usage.
#include <cstdio>

#include "shell/window_main.h"

namespace vorn {
int RunWindow(int, char**) {
    std::fputs("Usage : vorn [OPTIONS] FORMULE...   (vorn --help)\n", stderr);
    return 2;
}
} // namespace vorn
