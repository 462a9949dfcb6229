// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Divisions by an expression that is zero, which the passes can hide by
// reaching the quotient first: 0/(a-a) absorbs into 0, (x-x)/(x-x) cancels
// into 1. The formula's own divisors are calculated alone to find them.
#include <vector>

#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// The formula's own divisors, as read, that take a calculation to tell
// whether they are zero: the right side of each quotient and the base of each
// power whose exponent is negative (a negative integer leaf, or numbers such
// as (-1)/2 or -0.5), unless it is an integer other than 0 or a name (never 0).
void CollectDivisors(TCommand& command, PNode formula, std::vector<PNode>& divisors);

// True when one of those divisors is the integer 0 or its exact calculation,
// on a copy and within the limits of the current command, gives 0 or 0 to a
// positive power.
bool DividesByZero(TCommand& command, PNode formula);

} // namespace vorn
