// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree/error_leaf.h"

#include "tree/command.h"

namespace vorn {

void MakeErrorLeaf(PNode n, TErrorCause cause) {
    n->Kind = nkError;
    n->Count = 0;
    TCommand& command = ServedCommand();
    ++command.ErrorLeavesMade;
    command.LastErrorCause = cause;
}

std::uint64_t ErrorLeavesMade() {
    return ServedCommand().ErrorLeavesMade;
}

TErrorCause LastErrorCause() {
    return ServedCommand().LastErrorCause;
}

} // namespace vorn
