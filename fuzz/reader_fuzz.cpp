// SPDX-License-Identifier: GPL-3.0-or-later
// Any line reads or gets an error code; no crash, no leaked node. The same
// bytes taken as the UTF-8 of a formula are held in Windows-1252 or refused
// with a message, and what is held reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "display/formula_text.h"
#include "reader/reader.h"
#include "tree/ansi.h"
#include "tree/node_store.h"
#include "tree/tree_format.h"

namespace {

void checkCharacters(std::string_view utf8) {
    using namespace vorn;
    std::string ansi, again;
    char32_t refused = 0;
    if (!FormulaToAnsi(utf8, ansi, refused)) {
        if (RefusedCharacterMessage(refused).empty()) std::abort();
        return;
    }
    if (!FormulaToAnsi(AnsiToUtf8(ansi), again, refused) || again != ansi) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorn;
    std::size_t live = LiveNodeCount();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    checkCharacters(text);
    TReaderError error;
    PNode root = ReadFormula(text, error);
    if ((root == nullptr) != (error.ErrorCode != 0)) std::abort();
    if (root != nullptr) {
        TreeLine(root);
        FormulaText(root);
        FreeTree(root);
    }
    if (LiveNodeCount() != live) std::abort();
    return 0;
}
