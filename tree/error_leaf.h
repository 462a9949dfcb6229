// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Error leaves (nkError, shown as "ERREUR") are made through one function,
// which counts them: a calculation can then tell that an error arose even
// when its passes dropped the leaf later (two errors cancelled as like terms,
// 0·ERREUR absorbed), and refuse to show a clean value it has no ground for.
#include <cstdint>

#include "tree/node.h"

namespace vorn {

// n becomes an nkError leaf (Count 0); its former children are the caller's.
void MakeErrorLeaf(PNode n);

// Error leaves made so far; a calculation compares it before and after.
std::uint64_t ErrorLeavesMade();
// Puts the count back, after work done aside from the calculation (the
// recording of its steps folds copies) that must leave no trace in it.
void RestoreErrorLeavesMade(std::uint64_t count);

} // namespace vorn
