// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a power of a power may become one power: (a^b)^c = a^(b·c).
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// For a power whose base is a power, (a^b)^c: whether a^(b·c) has the same
// value. It has for every a when c is an integer. Otherwise it has not when b
// is an even integer ((x^2)^(1/2) is abs(x), not x), nor when a holds i, whose
// powers of a non-integer exponent take the principal branch ((i^3)^(1/3) is
// not i). Integers are recognised by value however they are written (2·3).
bool PowersMerge(const TNode* power);

} // namespace vorn
