// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sorting the operands of sums or products into the term order.
#include <cstddef>

#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// Sorts every left-leaning chain of the given kind (nkPlus or nkTimes) in t's
// subtree into ascending CompareTerms order by exchanging child pointers (a
// selection sort filling each chain from its right end; among equal greatest
// operands the one nearest the right end is taken). Creates and frees no
// nodes. Returns the number of exchanges made.
// A chain of at least DefaultLongChain operands that are all integers or
// monomial terms (see monomial_terms.h) is gathered and sorted in n log n
// comparisons, with the same result and exchange count.
int SortOperands(TCommand& command, PNode t, TNodeKind kind);

// SortOperands with the selection sort on every chain, for the stepwise
// schedule.
int SortOperandsBySelection(TCommand& command, PNode t, TNodeKind kind);

} // namespace vorn
