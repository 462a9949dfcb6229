// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "saisie souple": a formula line as a student types it (2x, 1,5, x², √2,
// blanks) rewritten into the formula language before it is read. A line that
// the reader takes as it stands, and that holds no superscript and no √, is
// left exactly as it is.
#include <string>
#include <string_view>

namespace vorn {

struct TRelaxedLine {
    std::string Text;            // the line to read (UTF-8, as typed otherwise)
    bool Changed = false;        // the rewriting changed the line
    bool CommaSeparator = false; // a comma between two digits separates arguments
};

// Rewrites a UTF-8 formula line. The caller still checks the length of what
// comes out: the rewriting never cuts a line.
TRelaxedLine RelaxFormulaLine(std::string_view utf8);

// The digit of a superscript (⁰ to ⁹), or -1.
int SuperscriptDigit(char32_t cp);

} // namespace vorn
