// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/same_tree.h"

#include "tree/command.h"

namespace vorn {

// Counts the nodes it visits, two for each pair, as the term order does.
bool SameTree(TCommand& command, const TNode* a, const TNode* b) {
    command.CountWork(2);
    if (a->Kind != b->Kind || a->Count != b->Count) return false;
    switch (a->Kind) {
    case nkInteger:
        return a->Value == b->Value;
    case nkName:
        return a->Text == b->Text;
    case nkFunction:
        if (!(a->Text == b->Text)) return false;
        break;
    default:
        break;
    }
    for (int i = 0; i < a->Count; ++i)
        if (!SameTree(command, a->Child[i], b->Child[i])) return false;
    return true;
}

} // namespace vorn
