// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the rewriting passes: the children-first walk and a few
// helpers on node shapes (the shapes themselves are in tree/shapes.h).
#include <cassert>
#include <cstdint>
#include <string_view>

#include "tree/command.h"
#include "tree/node.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

// The walk of every pass but one: no subtree is left out.
struct LeaveNothingOut {
    bool operator()(const TNode*) const { return false; }
};

template <class AtNode, class LeaveOut = LeaveNothingOut>
int walkCounted(TCommand& command, PNode n, const AtNode& atNode, const LeaveOut& leaveOut = {});

// One child of the walk: a leaf is visited here, saving a call for half the
// nodes of a tree; a subtree that leaveOut names counts 0 unvisited.
template <class AtNode, class LeaveOut>
inline int walkCountedChild(TCommand& command, PNode c, const AtNode& atNode,
                            const LeaveOut& leaveOut) {
    if (c->Count == 0) {
        command.CountWork();
        return atNode(c, 0);
    }
    if (leaveOut(c)) {
        command.CountWork(); // its mark was read
        return 0;
    }
    return walkCounted(command, c, atNode, leaveOut);
}

// The one walk of the passes: the subtree of n children first, over the
// children n had on entry, then atNode(n, count), where count is the sum the
// children's subtrees returned; its result is the subtree's. Each node visited
// counts one unit of work to the command. A pass that knows where it has
// nothing to do names the subtrees to leave out (leaveOut(c) true), below n.
template <class AtNode, class LeaveOut>
int walkCounted(TCommand& command, PNode n, const AtNode& atNode, const LeaveOut& leaveOut) {
    assert(n->NodeMagic == LiveMagic && "the walk met a freed node");
    command.CountWork();
    int count = 0;
    const int children = n->Count;
    if (children == 2) { // operators, most of the nodes with children
        count = walkCountedChild(command, n->Child[0], atNode, leaveOut);
        count += walkCountedChild(command, n->Child[1], atNode, leaveOut);
    } else {
        for (int i = 0; i < children; ++i)
            count += walkCountedChild(command, n->Child[i], atNode, leaveOut);
    }
    return atNode(n, count);
}

// The walk for a pass whose rule(n) makes at most one rewrite at n (returning
// 1 or 0): the rewrites of the whole subtree.
template <class Rule> inline int walkPass(TCommand& command, PNode n, const Rule& rule) {
    return walkCounted(command, n, [&rule](PNode m, int count) { return count + rule(m); });
}

// The walk of a pass that is called again and again until it finds nothing,
// and whose rule at a binary node n changes no record but n's, its two
// children's and new ones (what lies below is moved, not changed): each
// subtree in which nothing was rewritten is marked at rest (RestMark), the
// children of a node rewritten lose their marks, and a call with again true
// leaves out the marked subtrees. That is exact while only calls of the pass
// change the tree: an unchanged subtree where nothing was rewritten is a
// fixed point of the rule.
template <class Rule>
int walkMarkingRest(TCommand& command, PNode t, const Rule& rule, bool again) {
    auto atNode = [&rule](PNode n, int below) {
        const bool binary = n->Count == 2;
        PNode left = n->Child[0], right = n->Child[1];
        const int here = rule(n);
        if (here != 0 && binary) {
            SetRestMark(left, false);
            SetRestMark(right, false);
        }
        if (n->Count != 0) SetRestMark(n, below + here == 0);
        return below + here;
    };
    if (!again) return walkCounted(command, t, atNode);
    return walkCounted(command, t, atNode, [](const TNode* c) { return RestMark(c); });
}

// -Value without overflow: the most negative value stays as it is.
inline std::int32_t negatedValue(std::int32_t v) {
    return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(v));
}
inline void negateLeaf(PNode n) {
    n->Value = negatedValue(n->Value);
}

} // namespace vorn
