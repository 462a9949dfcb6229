// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standard streams of the command line: output whose failure ends the
// program, and input read line by line, each line cut as it is read.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace vorn {

// A standard stream failed; what() is the French message. Ends the program.
struct StreamError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Standard output, buffered (flushed at each line on a terminal). A failed
// write throws StreamError; SIGPIPE is to be ignored, so that a closed pipe
// is an error EPIPE rather than the end of the program.
class TStandardOutput {
  public:
    TStandardOutput();
    void line(const std::string& text);
    void text(const std::string& text);
    void flush();

  private:
    bool interactive_;
    std::string buffer_;
};

// Lines of standard input, without their line end ("\n" or "\r\n"), a
// UTF-8 byte-order mark at the start skipped. Only the first MaxKept bytes of
// a line are kept; the rest is read and dropped. The answers written so far
// go out before a read that would wait (a program driving a pipe gets each
// answer at once, a file is read at full speed) and before a read error.
class TLineReader {
  public:
    static constexpr std::size_t MaxKept = 1024;
    explicit TLineReader(TStandardOutput& answers) : answers_(answers) {}

    // The next line, with cut set when it was longer than MaxKept bytes;
    // false at the end of input. A read error throws StreamError.
    bool next(std::string& line, bool& cut);

  private:
    bool fill(); // false at the end of input
    void skipByteOrderMark();
    TStandardOutput& answers_;
    char buffer_[1 << 16];
    std::size_t start_ = 0, end_ = 0;
    bool atStart_ = true;
};

} // namespace vorn
