// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small integer powers written as products.
#include <cstdint>

#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// The largest exponent that is multiplied out: the unfolding and the
// expansion shortcuts, whose results are the unfolding's, stop there.
inline constexpr std::int32_t LargestUnfoldedExponent = 100;

// Whether r is an exponent that the unfolding multiplies out: an integer 2 to
// LargestUnfoldedExponent.
inline bool IsUnfoldedExponent(const TNode* r) {
    return r->Kind == nkInteger && r->Value >= 2 && r->Value <= LargestUnfoldedExponent;
}

// One walk: x^k with an integer 2 <= k <= LargestUnfoldedExponent and a
// non-integer base becomes x^(k-1) · x (x^2 becomes x · x). Returns the
// number of rewrites.
int UnfoldIntegerPowers(TCommand& command, PNode t);

} // namespace vorn
