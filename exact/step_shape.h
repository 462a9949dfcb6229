// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a step shows, read without the order of operands: two trees of the
// same shape differ only in the order of the terms of their sums and the
// factors of their products, a difference being a sum of a negative term
// (x-1 and (-1)+x have one shape, a*b and b*a another).
#include <cstdint>

#include "tree/node.h"

namespace vorn {

std::uint64_t OrderFreeShape(const TNode* root);

} // namespace vorn
