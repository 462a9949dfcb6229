// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// f(a op b) -> f(a) op f(b).
#include <string_view>

#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// When n is a one-argument call of `name` whose argument has the given kind,
// rewrites n in place into f(a) op f(b) and returns 1; otherwise returns 0.
int HoistFunction(PNode n, std::string_view name, TNodeKind kind);

} // namespace vorn
