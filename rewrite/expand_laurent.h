// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shortcut for a large power of a sum of quotients of names, (a/b+c/d)^10:
// multiplied out at once instead of product by product.
#include <cstdint>

#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// What ExpandLaurentPower made of the tree.
enum class TLaurentExpansion : std::uint8_t {
    None,     // left alone
    Sum,      // the expansion, from which the passes go on to one denominator
    Quotient, // the result of the passes, before the display form
};

// When the whole tree is a power (exponent 2 to LargestUnfoldedExponent) of
// a sum or difference of terms, each a product of distinct names (not i) or a
// quotient of two such products without a name in common, no two terms alike
// and at least one a quotient, at most MonomialNames / 2 names in all, whose
// expansion takes more than `threshold` products and whose coefficients with
// all signs made positive are at most 1,000,000,000: replaces it in place by
// its expansion. Where the passes would bring the terms of that expansion to
// one denominator by multiplying their denominators together, it is the
// quotient they end with; otherwise the sum in the normal form they reach
// once they have multiplied it out and collected like terms (x^(-k) for the
// inverse powers; see LaurentSumTree).
TLaurentExpansion ExpandLaurentPower(TCommand& command, PNode root, std::uint64_t threshold);

} // namespace vorn
