// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The derivatives of the functions of one argument, from the table of
// functions: f'(u) as a formula in u (sin: cos(u)), the derivative of the
// call f(u) being u'·f'(u).
#include <string_view>

#include "tree/node.h"

namespace vorn {

// The formula of f'(u) for a call of that name with that many arguments; ""
// when the call has no known derivative (max, rand, PGCD, a name no function
// has, sin with two arguments).
std::string_view FunctionDerivativeText(std::string_view name, int arguments);

// f'(u) for the call, u a copy of its argument; the call has a known
// derivative. The caller owns the tree.
PNode FunctionDerivative(PNode call);

} // namespace vorn
