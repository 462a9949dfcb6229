// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the program as a script would, through the shell, with no display.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vorn_test {

struct Outcome {
    std::string out; // standard output
    std::string err; // standard error
    int status;
};

// A folder of its own in the system's temporary folder, removed with what it
// holds at the end: no fixed name that another user's run may own, nothing
// left behind.
class TemporaryFolder {
  public:
    TemporaryFolder() {
        std::string name = testing::TempDir() + "vorn_test_XXXXXX";
        if (::mkdtemp(name.data()) != nullptr) path_ = name;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

inline std::string quote(const std::string& arg) {
    std::string q(1, '\'');
    for (char c : arg) {
        if (c == '\'')
            q.append("'\\''");
        else
            q.push_back(c);
    }
    q.push_back('\'');
    return q;
}

inline std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs a bash command line in which VORN stands for the program.
inline Outcome runShell(std::string command) {
    // No display, no runtime folder for Qt; a sanitizer build keeps its
    // summary of suppressed leaks to itself, so that standard error is the
    // program's own.
    const std::string program =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "
        "-u XDG_RUNTIME_DIR "
        "LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0 " VORN_PROGRAM;
    for (std::size_t at = 0; (at = command.find("VORN", at)) != std::string::npos;
         at += program.size())
        command.replace(at, 4, program);
    TemporaryFolder folder; // ctest runs the tests side by side
    const std::string errFile = folder.file("stderr.txt");
    std::string line = "bash -c " + quote(command) + " 2>" + errFile;
    FILE* pipe = popen(line.c_str(), "r");
    std::string out;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;)
        out.append(buf, n);
    int status = pclose(pipe);
    std::string err = fileText(errFile);
    return {out, err, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// Runs vorn with the arguments, and standard input when given.
inline Outcome vorn(const std::string& args, const std::string& input = "") {
    std::string command = "VORN " + args;
    if (!input.empty()) command = "printf '%s' " + quote(input) + " | " + command;
    return runShell(command);
}

} // namespace vorn_test
