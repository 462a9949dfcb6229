#include "reader/reader.h"

namespace vorn {
std::int16_t ErrorCode = 0;
PNode ReadFormula(std::string_view) { ErrorCode = 7; return nullptr; }
std::string ErrorMessage() { return "???"; }
}
