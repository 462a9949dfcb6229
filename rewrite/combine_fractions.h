// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sums and differences of fractions over one denominator.
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// One walk: at a sum or difference with a fraction on either side,
// a/b ± c/b -> (a ± c)/b, a/b ± c/(b·k) -> (k·a ± c)/(b·k), integer
// denominators over their least common multiple (0 when it does not fit, for
// number folding to turn into an error), a/b ± c/d -> (a·d ± c·b)/(b·d),
// a/b ± R -> (a ± R·b)/b and L ± c/d -> (L·d ± c)/d. Returns the rewrites.
int CombineFractions(TCommand& command, PNode t);

} // namespace vorn
