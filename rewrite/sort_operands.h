// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sorting the operands of sums or products into the term order.
#include "tree/node.h"

namespace vorn {

// Sorts every left-leaning chain of the given kind (nkPlus or nkTimes) in t's
// subtree into ascending CompareTerms order by exchanging child pointers (a
// selection sort filling each chain from its right end; among equal greatest
// operands the one nearest the right end is taken). Creates and frees no
// nodes. Returns the number of exchanges made.
int SortOperands(PNode t, TNodeKind kind);

} // namespace vorn
