// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Negative coefficients and exponents back to differences and quotients.
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// One walk, the first applying rule per node: L + (-k) -> L - k,
// L + x·(-k) -> L - x·k, L · x^(-k) -> L / x^k, (a/b) · R -> (a·R)/b,
// x·(-k) + R -> R - x·k, L - (-k) -> L + k, L / (a/b) -> (L·b)/a,
// (a/b)/R -> a/(b·R), L^(-k) -> 1/L^k, and the left-leaning rotations.
// Returns the number of rules that fired.
int ToDifferencesAndQuotients(TCommand& command, PNode t);

// The next call on a tree that only these two have changed since the first
// ToDifferencesAndQuotients: the same rewrites, without a visit to the
// subtrees the call before found at rest (see DistributeAgain).
int ToDifferencesAndQuotientsAgain(TCommand& command, PNode t);

} // namespace vorn
