// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree/error_leaf.h"

namespace vorn {

namespace {
std::uint64_t errorLeavesMade = 0;
TErrorCause lastCause = TErrorCause::IntegerLimit;
} // namespace

void MakeErrorLeaf(PNode n, TErrorCause cause) {
    n->Kind = nkError;
    n->Count = 0;
    ++errorLeavesMade;
    lastCause = cause;
}

std::uint64_t ErrorLeavesMade() {
    return errorLeavesMade;
}

TErrorCause LastErrorCause() {
    return lastCause;
}

void RestoreErrorLeavesMade(std::uint64_t count) {
    errorLeavesMade = count;
}

} // namespace vorn
