// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exact values of the functions of the formula language.
#include "tree/command.h"
#include "tree/error_leaf.h"
#include "tree/node.h"

namespace vorn {

// Walks the subtree of t children first, then t; each call of rac, abs, PGCD,
// PPCM, max, min, rad, sin, cos or tan (names exact, case included) whose
// arguments allow an exact answer is replaced in place by that answer.
// Returns the number of calls replaced.
int EvaluateFunctions(TCommand& command, PNode t);

// A new error leaf.
PNode NewErrorNode(TCommand& command, TErrorCause cause);

} // namespace vorn
