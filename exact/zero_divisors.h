#pragma once
// Divisions by an expression that is zero, which the passes can hide by
// reaching the quotient first: 0/(a-a) absorbs into 0, (x-x)/(x-x) cancels
// into 1. The formula's own divisors are calculated alone to find them.
#include <vector>

#include "tree/node.h"

namespace vorn {

// The formula's own divisors, as read, that take a calculation to tell
// whether they are zero: the right side of each quotient and the base of each
// power whose exponent is a negative integer leaf, unless it is an integer (an
// integer 0 is caught by the folding) or a name (never 0).
void CollectDivisors(PNode formula, std::vector<PNode>& divisors);

// True when the exact calculation of one of those divisors, on a copy and
// within the limits of the current command, gives the integer 0.
bool DividesByZero(PNode formula);

} // namespace vorn
