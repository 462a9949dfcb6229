#pragma once
// Re-hanging an operator node with one of its children, and the additive kinds.
#include "tree/node.h"

namespace vorn {

// True exactly for nkPlus and nkMinus.
bool IsAdditive(TNodeKind kind);

// n = (L op (a op2 b)) becomes ((L ? a) ? b): n.Child[0] is the former right
// child node, now holding (L, a). The caller sets both kinds.
void RotateLeft(PNode n);

// n = ((a op2 b) op R) becomes (a ? (b ? R)): n.Child[1] is the former left
// child node, now holding (b, R). The caller sets both kinds.
void RotateRight(PNode n);

} // namespace vorn
