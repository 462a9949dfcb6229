#pragma once
// The formula reader: formula text (Windows-1252, at most 255 bytes) to tree.
#include <cstdint>
#include <string>
#include <string_view>

#include "tree/node.h"

namespace vorn {

// 0, or the number of the reader's first error (1 to 9).
extern std::int16_t ErrorCode;

// The tree of the formula, owned by the caller, or nil with ErrorCode set.
PNode ReadFormula(std::string_view text);
// The message of the current ErrorCode.
std::string ErrorMessage();

} // namespace vorn
