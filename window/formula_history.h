// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The formulas of the history: every formula entered with Enter or
// calculated, newest last, each with the results shown for it. The Up and
// Down keys of the entry line walk the same list.
#include <cstddef>
#include <string>
#include <vector>

namespace vorn {

struct THistoryEntry {
    std::string Line;  // the formula as it was read, UTF-8
    std::string Exact; // the exact line shown, "1/2+1/3 = 5/6", or ""
    std::string Value; // the approximate line shown, "≈ 0.83333333", or ""
    // The object name of the command's action that gave the results
    // ("CalcAction"), run again when the entry is; "" for a formula entered.
    std::string Command;
    bool operator==(const THistoryEntry&) const = default;
};

class FormulaHistory {
  public:
    // The history keeps the newest entries only.
    static constexpr std::size_t MaxEntries = 500;
    // A longer result is kept cut, ending with "…", so that a full history
    // stays small.
    static constexpr std::size_t MaxFieldBytes = 1024;

    const std::vector<THistoryEntry>& entries() const { return list; }
    // Records an entry: the newest entry takes its results when it holds
    // the same formula (then false), else it is added after it and the
    // oldest beyond MaxEntries goes. The walk starts again after it.
    bool record(const THistoryEntry& entry);
    void remove(std::size_t index);
    void clear();
    // Puts a list in place of the history (read back from its file); the
    // newest MaxEntries are kept.
    void assign(std::vector<THistoryEntry> entries);

    // The formula before the one shown; current is the line being edited,
    // kept so that walking back down past the newest entry gives it back.
    std::string previous(const std::string& current);
    // The formula after the one shown, or the line that was being edited.
    std::string next(const std::string& current);

  private:
    void restartWalk();

    std::vector<THistoryEntry> list;
    std::size_t position = 0; // list.size() while no entry is shown
    std::string draft;
};

} // namespace vorn
