// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Collecting neighbouring like terms of sums and like factors of products.
#include <cstdint>

#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// coef := 1 and the result is term, unless term is a node of the given kind
// (nkTimes or nkPower) over an integer leaf: then coef := that integer and the
// result is term.Child[0] (x·5 -> x and 5; x^5 -> x and 5).
PNode SplitCoefficient(PNode term, TNodeKind kind, std::int32_t& coef);

// At each sum or product of a sorted left-leaning chain, looks at its last two
// operands: rac(a) · rac(b) -> rac(a · b) (one-argument calls); x·2 + x·3 ->
// x·5 and x^2 · x^3 -> x^5, dropping a coefficient or exponent 1. A
// coefficient sum beyond the 32-bit range becomes an nkError leaf. Returns
// the number of rewrites.
int CollectLikeTerms(TCommand& command, PNode t);

} // namespace vorn
