// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Re-hanging an operator node with one of its children, and the additive kinds.
#include "tree/node.h"

namespace vorn {

// True exactly for nkPlus and nkMinus.
inline bool IsAdditive(TNodeKind kind) {
    return kind == nkPlus || kind == nkMinus;
}

// n = (L op (a op2 b)) becomes ((L ? a) ? b): n.Child[0] is the former right
// child node, now holding (L, a). The caller sets both kinds.
inline void RotateLeft(PNode n) {
    PNode r = n->Child[1];
    n->Child[1] = r->Child[1];
    r->Child[1] = r->Child[0];
    r->Child[0] = n->Child[0];
    n->Child[0] = r;
}

// n = ((a op2 b) op R) becomes (a ? (b ? R)): n.Child[1] is the former left
// child node, now holding (b, R). The caller sets both kinds.
inline void RotateRight(PNode n) {
    PNode l = n->Child[0];
    n->Child[0] = l->Child[0];
    l->Child[0] = l->Child[1];
    l->Child[1] = n->Child[1];
    n->Child[1] = l;
}

} // namespace vorn
