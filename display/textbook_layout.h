// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The textbook layout of a tree in the usual writing: one box per node, and
// the formula's top level as a row of items that a long formula breaks
// between.
#include <vector>

#include "display/textbook_box.h"
#include "tree/node.h"

namespace vorn {

// An item of the top-level row, and whether a line may break after it (after
// +, −, =, ≈, ⇔ and the joining words of a solution).
struct TRowItem {
    TTextbookBox Box;
    bool BreakAfter = false;
};

// The row of a tree already in its usual presentation (UsualPresentation),
// in display style with 1 em of em px, set in font.
std::vector<TRowItem> LayTextbookRow(const TMathFont& font, const TNode* presented, double em);

} // namespace vorn
