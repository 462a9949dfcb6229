#include "shell/cli.h"
#include <cstdio>
namespace vorn {
int RunCommandLine(int, char**) { std::puts("Programme Vorn 1.1"); return 0; }
}
