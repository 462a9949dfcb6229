// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last two operands of a left-leaning chain.
#include "tree/node.h"

namespace vorn {

// For a chain node n: the node H holding the operand T just left of the
// rightmost operand n.Child[1], and T's slot in H. When n.Child[0] continues
// the chain (same kind), H is that child and T its second child; otherwise H
// is n and T its first child.
struct ChainTail {
    PNode holder;
    PNode* slot;
};

inline ChainTail chainTail(PNode n) {
    PNode l = n->Child[0];
    if (l->Kind == n->Kind) return {l, &l->Child[1]};
    return {n, &n->Child[0]};
}

} // namespace vorn
