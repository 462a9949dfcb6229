#pragma once
// Shared pieces of the rewriting passes: the children-first walk and a few
// tests on node shapes.
#include <cassert>
#include <cstdint>
#include <string_view>

#include "tree/node.h"
#include "tree/work_limit.h"

namespace vorn {

template <class Rule> int walkPass(PNode n, const Rule& rule);

// One child of the walk: a leaf is visited here, saving a call for half the
// nodes of a tree.
template <class Rule> inline int walkChild(PNode c, const Rule& rule) {
    if (c->Count != 0) return walkPass(c, rule);
    CountWork();
    return rule(c);
}

// Walks the subtree of n children first, over the children n had on entry,
// then applies rule(n) (at most one rewrite there, returning 1 or 0). Returns
// the rewrites of the whole subtree. Each node visited counts one unit of work.
template <class Rule> int walkPass(PNode n, const Rule& rule) {
    assert(n->NodeMagic == LiveMagic && "the walk met a freed node");
    CountWork();
    int count = 0;
    const int children = n->Count;
    if (children == 2) { // operators, most of the nodes with children
        count = walkChild(n->Child[0], rule);
        count += walkChild(n->Child[1], rule);
    } else {
        for (int i = 0; i < children; ++i)
            count += walkChild(n->Child[i], rule);
    }
    return count + rule(n);
}

inline bool isIntegerLeaf(const TNode* n) {
    return n->Kind == nkInteger;
}
// A negative integer leaf that can be negated (the most negative 32-bit value
// cannot, and a rule that negated it would fire again and again).
inline bool isNegativeInteger(const TNode* n) {
    return n->Kind == nkInteger && n->Value < 0 && n->Value != INT32_MIN;
}

// For a power whose base is a power: (a^b)^c = a^(b·c) for every a unless b
// is an even integer and c is not an integer ((x^2)^(1/2) is abs(x), not x).
inline bool powersMerge(const TNode* power) {
    const TNode* b = power->Child[0]->Child[1];
    return !(isIntegerLeaf(b) && b->Value % 2 == 0) || isIntegerLeaf(power->Child[1]);
}

// -Value without overflow: the most negative value stays as it is.
inline std::int32_t negatedValue(std::int32_t v) {
    return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(v));
}
inline void negateLeaf(PNode n) {
    n->Value = negatedValue(n->Value);
}

// A call of the named function with exactly `arguments` arguments.
inline bool isCall(const TNode* n, std::string_view name, int arguments) {
    return n->Kind == nkFunction && n->Count == arguments && n->Text == name;
}

// The kind `steps` codes further on (nkPlus + 2 is nkTimes).
constexpr TNodeKind kindPlus(TNodeKind k, int steps) {
    return static_cast<TNodeKind>(static_cast<int>(k) + steps);
}

} // namespace vorn
