// SPDX-License-Identifier: GPL-3.0-or-later
// The program vorn. The text modes run here, without Qt; the window and the PNG
// and PDF pictures are the window program's, which takes this process's place.
#include <cstdio>

#include "cli/cli.h"
#include "cli/cli_messages.h"
#include "cli/launch_window.h"

int main(int argc, char** argv) {
    if (argc == 1 || vorn::WantsQtPicture(argc, argv)) {
        vorn::ExecWindowProgram(argv); // returns only when there is none
        if (argc == 1) {
            vorn::Complain(vorn::CliText(vorn::CliMessage::WindowMissing));
            return 2;
        }
    }
    return vorn::RunCommandLine(argc, argv); // a PNG or PDF is then refused in French
}
