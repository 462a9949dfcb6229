// SPDX-License-Identifier: GPL-3.0-or-later
// The "saisie souple" on any line: no crash, no leaked node; a line that the
// reader takes as it stands and that holds no superscript and no √ comes out
// exactly as it went in; the rewritten line reads, or its error has a
// message; and it is never cut, so what passes the limit is the caller's to
// refuse.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "reader/reader.h"
#include "reader/reader_hints.h"
#include "reader/relaxed_input.h"
#include "tree/ansi.h"
#include "tree/node_store.h"

namespace {

using namespace vorn;

bool holdsConvertedSign(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = DecodeUtf8(utf8, i);
        if (cp == 0x221A || cp == 0x03C0 || cp == 0x207B || SuperscriptDigit(cp) >= 0) return true;
    }
    return false;
}

// Nothing is cut: every ASCII character typed, blanks aside, is in the
// rewritten line, in order (a decimal comma as a point).
bool keepsEveryCharacter(std::string_view typed, std::string_view text) {
    std::size_t at = 0;
    for (char c : typed) {
        if (c == ' ' || c == '\t' || static_cast<unsigned char>(c) >= 0x80) continue;
        while (at < text.size() && text[at] != c && !(c == ',' && text[at] == '.'))
            ++at;
        if (at == text.size()) return false;
        ++at;
    }
    return true;
}

// Reads a UTF-8 line as the program does; false when it is refused.
bool readLine(std::string_view utf8) {
    std::string ansi;
    char32_t refused = 0;
    if (!FormulaToAnsi(utf8, ansi, refused)) {
        if (RefusedCharacterMessage(refused).empty()) std::abort();
        RefusedCharacterHint(refused);
        return false;
    }
    if (ansi.size() > MaxLineBytes) return false;
    TReaderError error;
    PNode root = ReadFormula(ansi, error);
    if (root == nullptr) {
        if (error.ErrorCode == 0) std::abort();
        ReaderHint(ansi, error.ErrorCode, error.ErrorPosition);
        return false;
    }
    FreeTree(root);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t live = LiveNodeCount();
    std::string_view typed(reinterpret_cast<const char*>(data), size);
    TRelaxedLine line = RelaxFormulaLine(typed);
    if (line.Changed != (line.Text != typed)) std::abort();
    bool asTyped = readLine(typed);
    if (asTyped && !holdsConvertedSign(typed) && line.Changed) std::abort();
    if (!keepsEveryCharacter(typed, line.Text)) std::abort();
    readLine(line.Text);
    if (LiveNodeCount() != live) std::abort();
    return 0;
}
