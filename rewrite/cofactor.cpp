// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/cofactor.h"

#include "rewrite/same_tree.h"
#include "tree/command.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

// A copy of the chain from p down, with the node q replaced by a copy of rest.
// Built children first, so the source is never altered.
PNode copyWithout(const TNode* p, const TNode* q, PNode rest) {
    if (p == q) return CopyTree(rest);
    PNode left = copyWithout(p->Child[0], q, rest);
    PNode right = CopyTree(p->Child[1]);
    PNode node = NewNode();
    OverwriteNode(node, p);
    node->Child[0] = left;
    node->Child[1] = right;
    return node;
}

} // namespace

PNode Cofactor(TCommand& command, const TNode* x, PNode p) {
    PNode q = p, rest = nullptr;
    while (q->Kind == nkTimes) {
        command.CountWork();
        if (SameTree(command, x, q->Child[1])) {
            rest = q->Child[0];
            break;
        }
        if (SameTree(command, x, q->Child[0])) {
            rest = q->Child[1];
            break;
        }
        q = q->Child[0];
    }
    if (rest == nullptr) return nullptr;
    return copyWithout(p, q, rest);
}

} // namespace vorn
