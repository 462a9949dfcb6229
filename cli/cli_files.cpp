// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "cli/cli_messages.h"

namespace vorn {

namespace {

// The folder of path, with its final slash ("" for the current folder).
std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The permissions of a new file: those of the file replaced, else the
// usual ones less the umask.
mode_t modeFor(const std::string& path) {
    struct stat old;
    if (::stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Fills the new file; errno tells why when it fails.
bool fill(int fd, const std::string& path, std::string_view bytes) {
    return ::fchmod(fd, modeFor(path)) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
}

// Whether path names a folder that exists ("" is the current folder).
bool isFolder(const std::string& path) {
    struct stat s;
    return ::stat(path.empty() ? "." : path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

// The reason to give when the new file cannot be made beside path: a folder
// that exists but takes no new file (as /proc) refuses the writing.
int creationFailure(const std::string& path) {
    if (isFolder(path)) return EISDIR;
    if (errno == ENOENT && isFolder(folderOf(path))) return EACCES;
    return errno;
}

} // namespace

bool WritePictureFile(const std::string& path, std::string_view bytes, std::string& error) {
    std::string temporary = folderOf(path) + ".vorn-XXXXXX";
    int fd = isFolder(path) ? -1 : ::mkstemp(temporary.data());
    bool written = fd >= 0 && fill(fd, path, bytes);
    int reason = fd < 0 ? creationFailure(path) : errno;
    if (fd >= 0 && ::close(fd) != 0 && written) {
        written = false;
        reason = errno;
    }
    if (written && ::rename(temporary.c_str(), path.c_str()) != 0) {
        written = false;
        reason = errno;
    }
    if (!written) {
        if (fd >= 0) ::unlink(temporary.c_str());
        error = CliText(CliMessage::PictureNotWritten, path, SystemReason(reason));
    }
    return written;
}

} // namespace vorn
