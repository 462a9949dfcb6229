// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tree written back in the formula language (UTF-8), with just the
// parentheses that reading it back needs: "a-(b-c)", "2^3^2", "(2^3)^2".
// An equation or approximation at the root, and each one down its left side,
// is written "left = right" or "left ≈ right"; an error node is "ERREUR".
#include <string>

#include "tree/node.h"

namespace vorn {

std::string FormulaText(const TNode* root);

} // namespace vorn
