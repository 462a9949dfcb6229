// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree/error_leaf.h"

namespace vorn {

namespace {
std::uint64_t errorLeavesMade = 0;
}

void MakeErrorLeaf(PNode n) {
    n->Kind = nkError;
    n->Count = 0;
    ++errorLeavesMade;
}

std::uint64_t ErrorLeavesMade() {
    return errorLeavesMade;
}

void RestoreErrorLeavesMade(std::uint64_t count) {
    errorLeavesMade = count;
}

} // namespace vorn
