// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact evaluation of single calls: each looks at the call n only, replaces
// it in place by its value when it can be given exactly, and returns 1 when it
// did, else 0.
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// rac(k) -> s*rac(q) with q free of squares (or s when q = 1); rac of a
// negative value becomes an error leaf (and returns 0).
int ExactRoot(TCommand& command, PNode n);
// abs(a) by the sign of a's value, keeping a's exact form; abs of a Gaussian
// integer becomes the root of its norm.
int ExactAbs(TCommand& command, PNode n);
// PGCD / PPCM of integer arguments.
int ExactGcdLcm(PNode n, bool lcm);
// The argument of largest (smallest) value, in its exact form; ties go to the
// first.
int ExactMaxMin(TCommand& command, PNode n, bool max);
// rad(a) -> (a*pi)/180, the fraction reduced for an integer a. Always 1.
int ExactRad(TCommand& command, PNode n);

} // namespace vorn
