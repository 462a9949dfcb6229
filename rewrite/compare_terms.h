// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The term order of sums and products.
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// Three-way term order: 1 when a sorts after (to the right of) b, -1 when
// before, 0 when the order does not separate them. Integers sort last, by
// decreasing value; a term is placed by its factor without an integer
// coefficient and a power with integer exponent by its base. Both non-nil.
int CompareTerms(TCommand& command, const TNode* a, const TNode* b);

// Byte comparison of two texts as unsigned characters, a prefix first.
int compareTexts(const TText& a, const TText& b);

} // namespace vorn
