// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Differences to sums and quotients to products.
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// One walk: L - k -> L + (-k); L / rac(x) -> (L · rac(x)) / x (a root call
// with one argument); L - R -> L + R · (-1); L / R -> L · R ^ (-1). Every
// difference and quotient met counts 1; run to rest, none is left.
int ToSumsAndProducts(TCommand& command, PNode t);

} // namespace vorn
