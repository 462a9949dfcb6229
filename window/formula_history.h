// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The formulas read successfully in this session, walked with the Up and Down
// keys of the entry line. Kept in memory only.
#include <string>
#include <vector>

namespace vorn {

class FormulaHistory {
  public:
    // Records a line that was read; the walk starts again after it. A line
    // equal to the newest one is not recorded twice.
    void add(const std::string& line);
    // The line before the one shown; current is the line being edited, kept
    // so that walking back down past the newest entry gives it back.
    std::string previous(const std::string& current);
    // The line after the one shown, or the line that was being edited.
    std::string next(const std::string& current);

  private:
    std::vector<std::string> lines;
    std::size_t position = 0; // lines.size() while no entry is shown
    std::string draft;
};

} // namespace vorn
