// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/distribute.h"

#include "rewrite/pass_walk.h"
#include "rewrite/rotate.h"
#include "rewrite/unfold_integer_powers.h"
#include "tree/any_node.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

bool matches(const TNode* n, int j) {
    const TNodeKind c = n->Child[j]->Kind;
    if (n->Kind == nkTimes) return IsAdditive(c);
    if (n->Kind != nkPower) return false;
    if (j == 1) return IsAdditive(c);
    // (a·b)^O = a^O·b^O for every a and b only when O is an integer.
    return (c == nkTimes || c == nkDivide) && isInteger(n->Child[1]);
}

// Child j (the sum, difference, product or quotient) is spread over the other.
void distributeOver(PNode n, int j) {
    PNode c = n->Child[j], o = n->Child[1 - j];
    PNode m = NewOperator(n->Kind);
    m->Child[j] = c->Child[1 - j];
    m->Child[1 - j] = CopyTree(o);
    c->Child[1 - j] = o;
    n->Child[1 - j] = m;
    n->Kind = c->Kind;
    c->Kind = m->Kind;
    if (j == 1 && m->Kind == nkPower) n->Kind = repeatedKind(n->Kind); // O^(a±b): · or /
}

int distributeAt(PNode n) {
    for (int j = 0; j < 2; ++j) {
        if (n->Count == 2 && matches(n, j)) {
            distributeOver(n, j);
            return 1;
        }
    }
    return 0;
}

} // namespace

// The rule is handed to the walk as a lambda, which it inlines.
int Distribute(TCommand& command, PNode t) {
    return walkMarkingRest(
        command, t, [](PNode n) { return distributeAt(n); }, false);
}

int DistributeAgain(TCommand& command, PNode t) {
    return walkMarkingRest(
        command, t, [](PNode n) { return distributeAt(n); }, true);
}

bool MayDistribute(const TNode* t) {
    return AnyNode(t, [](const TNode* n) {
        if (n->Count == 2 && (matches(n, 0) || matches(n, 1))) return true;
        const TNode* r = n->Kind == nkPower ? n->Child[1] : nullptr;
        return r != nullptr && IsAdditive(n->Child[0]->Kind) && IsUnfoldedExponent(r);
    });
}

} // namespace vorn
