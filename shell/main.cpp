// The program vorn. The text modes run here, without Qt; the window and PNG
// pictures are the window program's, which takes this process's place.
#include <cstdio>

#include "shell/cli.h"
#include "shell/launch_window.h"

int main(int argc, char** argv) {
    if (argc == 1 || vorn::WantsPng(argc, argv)) {
        vorn::ExecWindowProgram(argv); // returns only when there is none
        if (argc == 1) {
            std::fputs("vorn : la fenêtre n'est pas installée ; en ligne de commande : "
                       "vorn --help\n",
                       stderr);
            return 2;
        }
    }
    return vorn::RunCommandLine(argc, argv); // a PNG is then refused in French
}
