// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shortcut for powers of Gaussian integers: (1+i)^8 computed at once
// instead of multiplied out term by term.
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// When the whole tree is a power (a + b·i)^c with a and b non-zero integers
// (in a shape that GaussianParts recognises) and an integer exponent c from 2
// to LargestUnfoldedExponent, and (|a| + |b|)^c is at most 1,000,000,000 (so that no partial
// result of the passes could leave the integer limit): replaces it in place
// by its value (im·i) + re and returns 1; otherwise returns 0. Only the whole
// tree: within a larger one the passes' term order depends on what the
// multiplied-out power leaves beside its neighbours.
int ExpandGaussianPower(TCommand& command, PNode root);

} // namespace vorn
