// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>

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
    int reason = errno;
    if (isFolder(path)) return EISDIR;
    if (reason == ENOENT && isFolder(folderOf(path))) return EACCES;
    return reason;
}

// The name that path's symbolic links lead to, link after link (relative
// targets read from the link's folder); path itself when it is no link. A
// chain that does not end is left to the system to refuse (ELOOP).
std::string linkTarget(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        char target[PATH_MAX];
        ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
        if (n < 0) return path;
        std::string next(target, static_cast<std::size_t>(n));
        path = next[0] == '/' ? next : folderOf(path) + next;
    }
    return path;
}

// A new file beside path, renamed over it once every byte is written.
int replaceWhole(const std::string& path, std::string_view bytes) {
    std::string temporary = folderOf(path) + ".vorn-XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) return creationFailure(path);
    bool written = fill(fd, path, bytes);
    int reason = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        reason = errno;
    }
    if (written && ::rename(temporary.c_str(), path.c_str()) != 0) {
        written = false;
        reason = errno;
    }
    if (written) return 0;
    ::unlink(temporary.c_str());
    return reason;
}

// A FIFO or a device takes the bytes as they come: it cannot be replaced.
int writeThrough(const std::string& path, std::string_view bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno;
    bool written = writeAll(fd, bytes);
    int reason = errno;
    if (::close(fd) != 0 && written) return errno;
    return written ? 0 : reason;
}

// 0 when the picture is written, else the system's reason.
int writePicture(const std::string& path, std::string_view bytes) {
    const std::string target = linkTarget(path);
    struct stat s;
    if (::stat(target.c_str(), &s) != 0) return replaceWhole(target, bytes);
    if (S_ISDIR(s.st_mode)) return EISDIR;
    if (!S_ISREG(s.st_mode)) return writeThrough(target, bytes);
    // The folder may take a new file where the file itself is read-only.
    if (::access(target.c_str(), W_OK) != 0) return errno;
    return replaceWhole(target, bytes);
}

} // namespace

bool WritePictureFile(const std::string& path, std::string_view bytes, std::string& error) {
    int reason = writePicture(path, bytes);
    if (reason != 0) error = CliText(CliMessage::PictureNotWritten, path, SystemReason(reason));
    return reason == 0;
}

bool SamePictureFile(const std::string& a, const std::string& b) {
    const std::string ta = linkTarget(a), tb = linkTarget(b);
    struct stat sa, sb;
    if (::stat(ta.c_str(), &sa) == 0 && ::stat(tb.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    auto resolved = [](const std::string& name) {
        std::error_code ignored;
        return std::filesystem::weakly_canonical(std::filesystem::absolute(name, ignored), ignored);
    };
    return resolved(ta) == resolved(tb);
}

} // namespace vorn
