// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/launch_window.h"

#include <unistd.h>

#include <climits>
#include <string_view>

namespace vorn {

namespace {

// Finds the window program and hands the process over to it. The folder of the running program
// gives the first two places to look, a fixed folder the third, and the first path found
// executable goes to execv. Without a folder no place is tried; when nothing is found or execv
// fails, control comes back to the caller.
std::string runningProgramFolder() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return "";
    // readlink adds no terminating zero, so the length has to come from n.
    std::string_view exe(path, static_cast<std::size_t>(n));
    const std::size_t slash = exe.rfind('/');
    return slash == std::string_view::npos ? "" : std::string(exe.substr(0, slash));
}

bool isProgram(const std::string& path) {
    return access(path.c_str(), X_OK) == 0;
}

} // namespace

bool WantsQtPicture(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // After "--" the parser takes even --png for a formula.
        if (arg == "--") return false;
        if (arg == "--png" || arg.starts_with("--png=")) return true;
        if (arg == "--pdf" || arg.starts_with("--pdf=")) return true;
    }
    return false;
}

std::string WindowProgramPath() {
    const std::string folder = runningProgramFolder();
    if (folder.empty()) return "";
    const std::string candidates[] = {
        folder + "/" VORN_WINDOW_PROGRAM,
        folder + "/../" VORN_LIBEXEC_RELATIVE "/" VORN_WINDOW_PROGRAM,
        VORN_LIBEXEC_ABSOLUTE "/" VORN_WINDOW_PROGRAM,
    };
    for (const std::string& path : candidates)
        if (isProgram(path)) return path;
    return "";
}

void ExecWindowProgram(char** argv) {
    const std::string path = WindowProgramPath();
    if (!path.empty()) execv(path.c_str(), argv);
}

} // namespace vorn
