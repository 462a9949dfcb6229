// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree/function_table.h"

namespace vorn {

// Scans the rows in order; the result points into FunctionTable, as FunctionIndex's subtraction
// requires.
const TFunction* FindFunction(std::string_view name) {
    for (const TFunction& f : FunctionTable)
        if (f.name == name) return &f;
    return nullptr;
}

} // namespace vorn
