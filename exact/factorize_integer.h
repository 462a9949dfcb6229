// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prime factorisation of an integer node.
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// Rewrites an nkInteger node of magnitude at least 2 in place into the product
// of its prime powers in increasing order, leaning to the right, with the
// factor -1 in front of a negative value: 360 -> 2^3·(3^2·5), -12 ->
// (-1)·(2^2·3). Any other node, and -1, 0 and 1, are left as they are.
void FactorizeInteger(TCommand& command, PNode node);

} // namespace vorn
