// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/unfounded_result.h"

#include "exact/zero_divisors.h"
#include "tree/error_leaf.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

// The root record becomes the error leaf; its subtrees are freed.
void becomeErrorLeaf(TCommand& command, PNode root, TErrorCause cause) {
    for (int i = 0; i < root->Count; ++i)
        FreeTree(root->Child[i]);
    MakeErrorLeaf(command, root, cause);
    root->Value = 0;
}

} // namespace

bool HoldsErrorLeaf(const TNode* tree) {
    if (tree->Kind == nkError) return true;
    for (int i = 0; i < tree->Count; ++i)
        if (HoldsErrorLeaf(tree->Child[i])) return true;
    return false;
}

void RefuseUnfoundedResult(TCommand& command, PNode formula, PNode result,
                           std::uint64_t errorsBefore) {
    if (HoldsErrorLeaf(result)) return;
    if (command.ErrorLeavesMade != errorsBefore)
        becomeErrorLeaf(command, result, command.LastErrorCause); // the cause of the error dropped
    else if (DividesByZero(command, formula))
        becomeErrorLeaf(command, result, TErrorCause::DivisionByZero);
}

} // namespace vorn
