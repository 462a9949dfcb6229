// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real turned into a fraction of 32-bit integers by continued fractions.
#include <cstdint>

#include "approx/real_type.h"

namespace vorn {

// The first continued-fraction convergent of |x| within 1e-8 of it, with the
// sign of x on the numerator; never 0 for |x| from 5e-9, whose 8-decimal text
// is not zero. 0/0 when |x| >= 2147483647, or when the
// convergents leave 32 bits before one comes close enough.
void RealToFraction(TReal x, std::int32_t& num, std::int32_t& den);

} // namespace vorn
