// SPDX-License-Identifier: GPL-3.0-or-later
// The window program, started by vorn for the window and for PNG and PDF pictures:
// without arguments it opens the window; with arguments it is the command
// line with the PNG and PDF writer.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cli/cli.h"
#include "cli/cli_messages.h"
#include "cli/launch_window.h"
#include "window/png_export.h"
#include "window/window_main.h"

namespace {

// Whether the Wayland compositor named by WAYLAND_DISPLAY takes a connection.
bool waylandAnswers(const char* name) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string path = name[0] == '/' ? name : std::string(runtime ? runtime : "") + "/" + name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    bool answers =
        fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) ::close(fd);
    return answers;
}

// Whether the X server named by DISPLAY takes a connection: a DISPLAY left
// from a closed session would make Qt end the program with an abort.
bool xServerAnswers() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// Whether a window can be shown: a platform named for Qt, or a display
// server that answers.
bool haveDisplay() {
    if (std::getenv("QT_QPA_PLATFORM")) return true;
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland && *wayland && waylandAnswers(wayland)) return true;
    const char* x = std::getenv("DISPLAY");
    return x && *x && xServerAnswers();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 1) {
        if (haveDisplay()) return vorn::RunWindow(argc, argv);
        vorn::Complain(vorn::CliText(vorn::CliMessage::NoDisplay));
        return 2;
    }
    // Painting needs a Qt application, made here on the main thread and only
    // when a picture is asked for.
    if (vorn::WantsQtPicture(argc, argv)) {
        std::string error;
        if (!vorn::EnsureGuiApplication(error)) {
            vorn::Complain(error);
            return 1;
        }
    }
    return vorn::RunCommandLine(argc, argv, &vorn::WriteCliPicture);
}
