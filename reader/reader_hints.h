// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hint under each error of the reader: what the formula probably needs,
// in a student's words ("Pour un produit, écrivez 2*x.").
#include <string>
#include <string_view>

namespace vorn {

// The hint of a reader's error `code`, from the character where reading
// stopped (`position`, from 1, one past the end for the end of the line) in
// the Windows-1252 line read. Empty when there is nothing useful to add.
std::string ReaderHint(std::string_view ansiLine, int code, int position);

// The hint for a character that the language cannot hold: which of its signs
// writes it (√ → rac(…), ⁴ → ^4). Empty when it has none.
std::string RefusedCharacterHint(char32_t refused);

} // namespace vorn
