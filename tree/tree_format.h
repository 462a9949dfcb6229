// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tree format: one line per tree, for tests and tools that parse it,
// e.g. "a+b*c^d" is +(a, *(b, ^(c, d))). Returned as UTF-8.
#include <string>

#include "tree/node.h"

namespace vorn {

std::string TreeLine(const TNode* node);
// The ASCII symbol of a binary kind: = + - * / ^, and ~ for an approximation.
char OperatorSymbol(TNodeKind kind);
// A name as the tree format writes it: bare when an identifier, else quoted.
std::string TreeName(std::string_view ansi);

} // namespace vorn
