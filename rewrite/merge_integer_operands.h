// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bringing the integers of a chain together and combining them.
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// At each node of the given kind (nkTimes or nkPlus) of a left-leaning chain,
// with T the operand just left of the rightmost one R: two integers are
// combined exactly, ((P K a) K b) -> (P K a∘b), or the whole node becomes an
// nkError leaf when the result exceeds IntegerLimit in magnitude; an integer R
// after a non-integer T moves one place towards the front. Returns the number
// of rewrites.
int MergeIntegerOperands(TCommand& command, PNode t, TNodeKind kind);

// The tree that calling MergeIntegerOperands until it returns 0 leaves: in
// each chain the integers folded left to right into one at its front, the
// other operands in their order. One walk, except where a partial result
// leaves IntegerLimit: then the pass is called until it rests, so the error
// leaf lands where it does step by step. Returns 0 exactly when the tree is
// unchanged.
int MergeIntegerOperandsToRest(TCommand& command, PNode t, TNodeKind kind);

} // namespace vorn
