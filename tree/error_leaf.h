// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Error leaves (nkError, shown as "ERREUR") are made through one function,
// which counts them: a calculation can then tell that an error arose even
// when its passes dropped the leaf later (two errors cancelled as like terms,
// 0·ERREUR absorbed), and refuse to show a clean value it has no ground for.
// Each leaf says why it was made, so that the steps of a calculation can tell
// the student.
#include <cstdint>

#include "tree/node.h"

namespace vorn {

enum class TErrorCause : std::uint8_t {
    IntegerLimit,      // a sum, difference or product beyond the integers' limit
    DivisionByZero,    // a divisor that is zero, or calculates to zero
    NegativeRoot,      // the square root of a negative number
    OutsideDomain,     // a function where it has no value (tan(pi/2))
    UnreadableDecimal, // a decimal number with no fraction near enough
};

struct TCommand;

// n becomes an nkError leaf (Count 0); its former children are the caller's.
// The command counts it (TCommand::ErrorLeavesMade, which a calculation
// compares before and after) and keeps its cause (LastErrorCause).
void MakeErrorLeaf(TCommand& command, PNode n, TErrorCause cause);

} // namespace vorn
