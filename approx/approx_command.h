// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The approximate calculation command ("Calcul approché").
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// When formula is not nil and has a value, its root record becomes
// formula ≈ value (the value as the text of an nkReal node) at the same
// address, and the result is true. Otherwise nothing changes and the result is
// false. The caller redraws the formula after a true result.
bool ApproximateFormula(TCommand& command, PNode formula);

} // namespace vorn
