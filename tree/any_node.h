// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a tree holds a node of some kind or shape.
#include "tree/node.h"

namespace vorn {

// Whether n or any node below it satisfies picks, asked from the root down,
// left to right, until one does.
template <class Predicate> bool AnyNode(const TNode* n, const Predicate& picks) {
    if (picks(n)) return true;
    for (int k = 0; k < n->Count; ++k)
        if (AnyNode(n->Child[k], picks)) return true;
    return false;
}

} // namespace vorn
