// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The expansion shortcut on a whole formula that is a large polynomial times
// numbers: rac(2)*(a+b)^11, 3*(a+b)^25/7.
#include <cstdint>

#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// When the whole tree is a product and quotient chain of one polynomial in
// names without i that the shortcut multiplies out inside a formula (see
// PolynomialExpansion), nonzero integers, at most one square root of a
// square-free integer 2 to 1,000,000 and at most one integer divisor 2 or
// more, prime to the product of the integers: replaces it in place by the
// result the passes reach before the display form (the root's copy in every
// term, the integers in the coefficients, the sum over the divisor) and
// returns 1. Otherwise returns 0 and leaves the tree alone.
int ExpandScaledPolynomial(TCommand& command, PNode root, std::uint64_t threshold);

} // namespace vorn
