#pragma once
// Left-leaning chains of sums and products.
#include "tree/node.h"

namespace vorn {

// One walk, at most one rule per node: L + (a ± b) -> (L + a) ± b,
// L · (a ·/ b) -> (L · a) ·/ b, L - (a - b) -> (L - a) + b,
// L - (a + b) -> (L - a) - b (likewise for / and ·), (a^b)^R -> a^(b·R).
// Returns the number of rules that fired.
int ReassociateChains(PNode t);

} // namespace vorn
