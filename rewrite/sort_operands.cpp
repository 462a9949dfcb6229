// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/sort_operands.h"

#include <utility>

#include "rewrite/compare_terms.h"
#include "tree/work_limit.h"

namespace vorn {

namespace {

// The slot holding the greatest operand of the chain topped by t, the one
// nearest the right end among equals.
PNode* greatestOperand(PNode t, TNodeKind kind) {
    PNode* m = &t->Child[1];
    PNode p = t;
    while (p->Child[0]->Kind == kind) {
        p = p->Child[0];
        CountWork();
        if (CompareTerms(p->Child[1], *m) == 1) m = &p->Child[1];
    }
    if (CompareTerms(p->Child[0], *m) == 1) m = &p->Child[0];
    return m;
}

// SortOperands of one operand or child: a leaf is counted here without a call.
int sortBelow(PNode t, TNodeKind kind) {
    if (t->Count != 0 || t->Kind == kind) return SortOperands(t, kind);
    CountWork();
    return 0;
}

} // namespace

int SortOperands(PNode t, TNodeKind kind) {
    CountWork();
    int count = 0;
    if (t->Kind != kind) {
        const int children = t->Count;
        for (int i = 0; i < children; ++i)
            count += sortBelow(t->Child[i], kind);
        return count;
    }
    while (t->Kind == kind) {
        PNode* m = greatestOperand(t, kind);
        if (m != &t->Child[1]) {
            std::swap(*m, t->Child[1]);
            ++count;
        }
        count += sortBelow(t->Child[1], kind);
        t = t->Child[0];
    }
    return count + sortBelow(t, kind);
}

} // namespace vorn
