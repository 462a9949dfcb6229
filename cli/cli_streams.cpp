// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_streams.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/cli_messages.h"

namespace vorn {

namespace {

// Buffers the answers on their way out and cuts standard input into lines, using poll, read and
// write directly. The two sides meet in fill: before a read that would wait, or once a read has
// failed, it flushes the TStandardOutput, so that no answer stays unseen in the buffer meanwhile.
// Calls interrupted by a signal are tried again; other read and write failures become a
// StreamError.
constexpr std::size_t OutputBufferSize = 1 << 16;

// Whether a read of standard input would wait for more: nothing is there yet.
bool inputWouldWait() {
    pollfd input = {STDIN_FILENO, POLLIN, 0};
    int ready;
    do
        ready = ::poll(&input, 1, 0);
    while (ready < 0 && errno == EINTR);
    // A poll error gives false too, which leaves it to read to report the trouble.
    return ready == 0;
}

} // namespace

TStandardOutput::TStandardOutput() : interactive_(::isatty(STDOUT_FILENO) != 0) {
    buffer_.reserve(OutputBufferSize);
}

void TStandardOutput::line(const std::string& text) {
    buffer_ += text;
    buffer_ += '\n';
    if (interactive_ || buffer_.size() >= OutputBufferSize) flush();
}

void TStandardOutput::text(const std::string& text) {
    buffer_ += text;
    if (interactive_ || buffer_.size() >= OutputBufferSize) flush();
}

void TStandardOutput::flush() {
    std::size_t done = 0;
    while (done < buffer_.size()) {
        ssize_t n = ::write(STDOUT_FILENO, buffer_.data() + done, buffer_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Emptied before the throw, so that a later flush does not send the same bytes again.
            buffer_.clear();
            throw StreamError(CliText(CliMessage::OutputFailed, SystemReason(errno)));
        }
        done += static_cast<std::size_t>(n);
    }
    buffer_.clear();
}

bool TLineReader::fill() {
    if (inputWouldWait()) answers_.flush();
    for (;;) {
        ssize_t n = ::read(STDIN_FILENO, buffer_, sizeof buffer_);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first, since the writes in flush may change errno.
            int reason = errno;
            answers_.flush();
            throw StreamError(CliText(CliMessage::InputFailed, SystemReason(reason)));
        }
        start_ = 0;
        end_ = static_cast<std::size_t>(n);
        if (atStart_) skipByteOrderMark();
        return n > 0;
    }
}

// Looked for in the first read only, which holds the three bytes unless a
// pipe is fed byte by byte.
void TLineReader::skipByteOrderMark() {
    atStart_ = false;
    if (end_ >= 3 && std::memcmp(buffer_, "\xEF\xBB\xBF", 3) == 0) start_ = 3;
}

bool TLineReader::next(std::string& line, bool& cut) {
    line.clear();
    cut = false;
    bool any = false;
    for (;;) {
        if (start_ == end_ && !fill()) break;
        if (start_ == end_) continue; // a read that held only the mark
        any = true;
        const char* from = buffer_ + start_;
        const void* newline = std::memchr(from, '\n', end_ - start_);
        std::size_t length = newline ? static_cast<const char*>(newline) - from : end_ - start_;
        // line never exceeds MaxKept, so this cannot wrap below zero. With 1000 bytes kept and 100
        // more from a new read, room is 24: 24 are added and cut is set.
        std::size_t room = MaxKept - line.size();
        line.append(from, length < room ? length : room);
        cut = cut || length > room;
        start_ += length;
        if (newline) {
            ++start_;
            break;
        }
    }
    // After a cut the last byte kept is not the line's end, so a carriage return there belongs to
    // the text.
    if (!line.empty() && line.back() == '\r' && !cut) line.pop_back();
    return any;
}

} // namespace vorn
