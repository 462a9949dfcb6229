// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Calls of the named real functions by the name of an nkFunction node.
#include "approx/real_type.h"
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// Applies the one-argument function named by node's Text to a. False when the
// name is not a one-argument function (r is then not written) or when the
// function failed (RealError is taken either way when the name is found).
bool ApplyRealFunction1(TCommand& command, PNode node, TReal a, TReal& r);

// The same for the two-argument functions, a and b in the formula's order.
bool ApplyRealFunction2(TCommand& command, PNode node, TReal a, TReal b, TReal& r);

} // namespace vorn
