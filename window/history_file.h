// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history kept across restarts: the file "historique.txt" in the settings
// folder, UTF-8, a heading line then one entry a line (the formula, the exact
// line, the approximate line and the command, separated by tabs). It is written whole or
// not at all; a file that does not read as a whole is set aside, never half
// read.
#include <QString>
#include <vector>

#include "window/formula_history.h"

namespace vorn {

struct THistoryRead {
    std::vector<THistoryEntry> Entries;
    QString Message; // why a damaged file was set aside, or ""
};

// The history file of the settings folder.
QString HistoryFilePath();
// Reads the history; a damaged file is renamed beside itself and the history
// starts empty, with a message.
THistoryRead LoadHistory(const QString& path = HistoryFilePath());
// Writes the history whole; false with the system's reason.
bool SaveHistory(const std::vector<THistoryEntry>& entries, QString& error,
                 const QString& path = HistoryFilePath());

} // namespace vorn
