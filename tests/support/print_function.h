// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test names and messages show a row of the function table by its name.
#include <ostream>

#include "tree/function_table.h"

namespace vorn {

inline void PrintTo(const TFunction& f, std::ostream* os) {
    *os << f.name;
}

} // namespace vorn
