// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numeric evaluator of the approximate calculation.
#include "approx/real_type.h"
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// The value of the tree, by the guarded real operations and the named real
// functions. False when the tree has no value (a name other than pi and e, an
// equation or approximation, a domain error, a division by zero, an overflow);
// value is then not meaningful. tree is not nil and is not changed. The
// command's RealError is 0 whenever it returns; each node is a step of its work.
bool EvaluateReal(TCommand& command, PNode tree, TReal& value);

} // namespace vorn
