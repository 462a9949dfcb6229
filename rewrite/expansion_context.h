// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a polynomial inside a formula is left to the passes, which would
// reach another result than the expansion shortcut.
#include <cstdint>
#include <vector>

#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// The chains the passes flatten and sort: sums and differences, products
// and quotients.
enum class TChainFamily : std::uint8_t { None, Sum, Product };

TChainFamily ChainFamily(const TNode* n);

// Whether the polynomial c is left to the passes; chains: the tops of the
// sum and product chains on the way down to c, outermost first, the last
// the chain c is an operand of when inChain. So it is
// - where the passes multiply nothing out in it (a sum of terms): they sort
//   the chains around it before the sum in it, which the shortcut would
//   sort first (cos(y+b+...+r)+x keeps x first);
// - in a product or quotient beside a power of a base that may be like one
//   of its own: the passes gather such powers before they multiply anything
//   out ((a+c)^10/(a+c)^3 is (a+c)^7 multiplied out, b/b cancels);
// - when it or what holds it is beside two terms or more of a sum, one of
//   them no polynomial in names (a call, a quoted name, a power to a name):
//   on such terms the term order is not total (e(0) before i(/), i(/)
//   before x, x before e(0)), so the order the passes leave depends on the
//   order they meet the terms in, which multiplying c out at once changes;
// - without a power, inside a call that is a term of a chain beside another
//   term: the call compares by the form of c in it, which the passes, with
//   nothing to collect, leave unsorted when they sort the chain
//   (f((2+b)*(t+1)*(u+1)*(v+1))*l keeps l first).
bool IsLeftToThePasses(TCommand& command, const TNode* c, bool inChain,
                       const std::vector<const TNode*>& chains);

} // namespace vorn
