// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small integer powers written as products.
#include "tree/node.h"

namespace vorn {

// One walk: x^k with an integer 2 <= k <= 100 and a non-integer base becomes
// x^(k-1) · x (x^2 becomes x · x). Returns the number of rewrites.
int UnfoldIntegerPowers(PNode t);

} // namespace vorn
