// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The unknown of a formula, for the commands that solve or derive in one name.
#include <string>
#include <string_view>
#include <vector>

#include "tree/node.h"

namespace vorn {

// The name given when it is not empty; else x when the formula holds x; else
// the only name other than pi, e and i; a formula without such a name gives
// x. False, with unknown left as it was, when the formula holds two names or
// more and none is x.
bool ChooseUnknown(const TNode* formula, const std::string& given, std::string& unknown);

// The names a formula could be solved or derived in, in byte order
// (Windows-1252): every name but pi, e and i; for the window's choice.
std::vector<std::string> UnknownCandidates(const TNode* formula);

// Whether the text (Windows-1252) is a name that formulas can hold as an
// unknown: one the reader reads as a name, in full, other than pi, e and i.
bool IsUnknownName(std::string_view ansi);

} // namespace vorn
