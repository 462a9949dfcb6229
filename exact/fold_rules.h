// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the number folding's rules (internal to the pass).
#include <cstdint>

#include "tree/command.h"
#include "tree/error_leaf.h"
#include "tree/node.h"
#include "tree/shapes.h"

namespace vorn::fold {

// A value that fits 32 bits with its negation.
inline bool fitsPart(std::int64_t v) {
    return v >= -INT32_MAX && v <= INT32_MAX;
}

// N := the integer k (Text is left for the layout to rebuild).
inline void setInteger(PNode n, std::int32_t k) {
    n->Kind = nkInteger;
    n->Count = 0;
    n->Value = k;
}
inline void setError(TCommand& command, PNode n, TErrorCause cause) {
    MakeErrorLeaf(command, n, cause);
}

// N takes the place of its child x: x's record is copied over N's, and the
// records of both children are released (x's subtree now hangs under N).
// Returns 1, the count of the rule.
int takePlace(PNode n, PNode x);
// N := the integer v of an exact sum, difference or product of two integer
// children, or an error beyond IntegerLimit; both children's records are freed.
void setIntegerResult(TCommand& command, PNode n, std::int64_t v);

// The rules of one kind; each returns the count it adds.
int foldPlus(TCommand& command, PNode n);
int foldMinus(TCommand& command, PNode n);
int foldTimes(TCommand& command, PNode n);
// Sets dropCount when a division by zero was made an error.
int foldDivide(TCommand& command, PNode n, bool& dropCount);
int foldPower(TCommand& command, PNode n);

} // namespace vorn::fold
