// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/formula_history.h"

namespace vorn {
namespace {

// The text cut to the room of a field, at a character's start.
std::string fitted(const std::string& text) {
    if (text.size() <= FormulaHistory::MaxFieldBytes) return text;
    const std::string ellipsis = "…";
    // "…" takes three bytes in UTF-8, so at most 1021 bytes of the text are kept and the result
    // stays within 1024.
    std::size_t end = FormulaHistory::MaxFieldBytes - ellipsis.size();
    // text[end] is the first byte dropped. While it continues a character (10xxxxxx), the cut
    // moves back to that character's first byte, and the character goes whole.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end) + ellipsis;
}

} // namespace

bool FormulaHistory::record(const THistoryEntry& entry) {
    const bool same = !list.empty() && list.back().Line == entry.Line;
    if (same) {
        THistoryEntry& newest = list.back();
        // An empty result does not erase one already held, so an exact and an approximate
        // calculation of the same formula end up in one entry.
        if (!entry.Exact.empty()) newest.Exact = fitted(entry.Exact);
        if (!entry.Value.empty()) newest.Value = fitted(entry.Value);
        if (!entry.Command.empty()) newest.Command = entry.Command;
    } else {
        if (list.size() == MaxEntries) list.erase(list.begin());
        list.push_back(
            {fitted(entry.Line), fitted(entry.Exact), fitted(entry.Value), fitted(entry.Command)});
    }
    restartWalk();
    return !same;
}

void FormulaHistory::remove(std::size_t index) {
    if (index < list.size()) list.erase(list.begin() + std::ptrdiff_t(index));
    restartWalk();
}

void FormulaHistory::clear() {
    list.clear();
    restartWalk();
}

void FormulaHistory::assign(std::vector<THistoryEntry> entries) {
    if (entries.size() > MaxEntries)
        entries.erase(entries.begin(), entries.end() - std::ptrdiff_t(MaxEntries));
    list = std::move(entries);
    restartWalk();
}

void FormulaHistory::restartWalk() {
    position = list.size();
    draft.clear();
}

std::string FormulaHistory::previous(const std::string& current) {
    if (list.empty()) return current;
    // Only the step that leaves the edited line saves it; on later steps current is a formula of
    // the history and would overwrite the draft.
    if (position == list.size()) draft = current;
    if (position > 0) --position;
    return list[position].Line;
}

std::string FormulaHistory::next(const std::string& current) {
    if (position >= list.size()) return current;
    // With three entries, one step up goes from position 3 to 2; this step brings it back to 3,
    // and the draft is returned.
    ++position;
    return position == list.size() ? draft : list[position].Line;
}

} // namespace vorn
