// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/split_roots_and_abs.h"

#include "rewrite/hoist_function.h"
#include "rewrite/pass_walk.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

bool isProductOrQuotient(const TNode* n) {
    return n->Kind == nkTimes || n->Kind == nkDivide;
}

// The root of a product of non-negative operands splits safely.
void makeNonNegative(PNode c) {
    // Both callers' kinds, product and quotient, have two children. Under the root, -3·x becomes
    // 3·abs(x): the integer is changed in place and x gets a new abs node above it.
    for (int i = 0; i < 2; ++i) {
        PNode o = c->Child[i];
        if (isInteger(o)) {
            if (o->Value < 0) negateLeaf(o);
        } else {
            c->Child[i] = NewFunction(AbsName, o);
        }
    }
}

[[gnu::always_inline]] inline int splitAt(PNode n) {
    if (n->Kind != nkFunction || n->Count != 1 || !isProductOrQuotient(n->Child[0])) return 0;
    PNode c = n->Child[0];
    if (n->Text == RootName) {
        // Tested before makeNonNegative, because returning 0 reports no rewrite and the tree must
        // then be unchanged.
        if (holdsImaginaryUnit(c)) return 0; // abs(i) is 1: rac(2*i) is not rac(2)
        makeNonNegative(c);
        return HoistFunction(n, RootName, c->Kind);
    }
    // Needs no change of signs first: abs(a·b) = abs(a)·abs(b) whatever the operands are.
    if (n->Text == AbsName) return HoistFunction(n, AbsName, c->Kind);
    return 0;
}

} // namespace

int SplitRootsAndAbs(TCommand& command, PNode t) {
    return walkPass(command, t, [](PNode n) { return splitAt(n); });
}

} // namespace vorn
