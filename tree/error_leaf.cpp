// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree/error_leaf.h"

#include "tree/command.h"

namespace vorn {

// Turns a node into a childless error leaf and records its cause in the command.
void MakeErrorLeaf(TCommand& command, PNode n, TErrorCause cause) {
    n->Kind = nkError;
    n->Count = 0;
    ++command.ErrorLeavesMade;
    command.LastErrorCause = cause;
}

} // namespace vorn
