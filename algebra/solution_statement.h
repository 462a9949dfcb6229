// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statements the solving command shows: equation ⇔ solutions, the
// solutions joined by "ou", "aucune solution", "tout nombre est solution
// sauf x = 0", "x = (c-b)/a, si a ≠ 0". Every function takes the trees it is
// given and returns a new tree that the caller owns.
#include <string>
#include <string_view>
#include <vector>

#include "algebra/polynomial_roots.h"
#include "tree/node.h"

namespace vorn {

inline constexpr std::string_view NoSolutionText = "aucune solution";
inline constexpr std::string_view EveryNumberText = "tout nombre est solution";

// A free text (nkText).
PNode TextNode(std::string_view ansi);

// Two statements joined by a word of tree/shapes.h; the first alone when the
// second is nil.
PNode JoinStatements(PNode first, std::string_view word, PNode second);

// unknown = value, or unknown ≈ value for an approximate root; the roots'
// values pass to the tree and the list is emptied. "aucune solution" for none.
PNode SolutionsStatement(const std::string& unknown, std::vector<TSolutionRoot>& roots);

// "tout nombre est solution", with "sauf x = 1 et x = 2" for excluded roots
// (which pass to the tree).
PNode EveryNumberStatement(const std::string& unknown, std::vector<TSolutionRoot>& excluded);

// The solution, ", si " and the conditions factor ≠ 0 joined by " et ".
PNode ConditionalStatement(PNode solution, const std::vector<PNode>& nonZeroFactors);

// equation ⇔ solutions.
PNode EquivalenceStatement(PNode equation, PNode solutions);

} // namespace vorn
