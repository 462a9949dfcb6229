// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Square roots and absolute values of products and quotients, split.
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// One walk: rac(a · b) -> rac(|a|) · rac(|b|) and rac(a / b) likewise (an
// integer operand loses its sign, any other operand o becomes abs(o); only
// one-argument calls), abs(a · b) -> abs(a) · abs(b), abs(a / b) likewise.
// Returns the number of rewrites.
int SplitRootsAndAbs(TCommand& command, PNode t);

} // namespace vorn
