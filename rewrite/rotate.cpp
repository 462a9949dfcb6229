/*
 * Re-hangs an operator node in place by swapping child links: n stays the root, so its parent's
 * link remains valid.
 */
#include "rewrite/rotate.h"

namespace vorn {

bool IsAdditive(TNodeKind kind) {
    return kind == nkPlus || kind == nkMinus;
}

void RotateLeft(PNode n) {
    PNode r = n->Child[1];
    n->Child[1] = r->Child[1];
    // Must precede the next line, which overwrites Child[0].
    r->Child[1] = r->Child[0];
    r->Child[0] = n->Child[0];
    n->Child[0] = r;
}

void RotateRight(PNode n) {
    PNode l = n->Child[0];
    n->Child[0] = l->Child[0];
    l->Child[0] = l->Child[1];
    l->Child[1] = n->Child[1];
    n->Child[1] = l;
}

} // namespace vorn
