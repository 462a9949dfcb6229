// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form in which a step of the calculation is shown.
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// The display form of a result (differences and quotients restored, numbers
// folded, integers of products merged), and then the terms whose negative
// coefficient still stands at their front, as the merging of integers leaves
// them before the sort puts them back, written as differences:
// x + (-1)·c/d reads x - c/d. In place.
void ToStepDisplayForm(TCommand& command, PNode root);

} // namespace vorn
