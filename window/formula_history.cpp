// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/formula_history.h"

namespace vorn {

void FormulaHistory::add(const std::string& line) {
    if (lines.empty() || lines.back() != line) lines.push_back(line);
    position = lines.size();
    draft.clear();
}

std::string FormulaHistory::previous(const std::string& current) {
    if (lines.empty()) return current;
    if (position == lines.size()) draft = current;
    if (position > 0) --position;
    return lines[position];
}

std::string FormulaHistory::next(const std::string& current) {
    if (position >= lines.size()) return current;
    ++position;
    return position == lines.size() ? draft : lines[position];
}

} // namespace vorn
