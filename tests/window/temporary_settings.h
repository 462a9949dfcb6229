// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's settings and history of a test program live in a temporary
// folder, never in the user's own; each call starts them empty.
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "window/history_file.h"

inline void UseTemporarySettings() {
    static QTemporaryDir folder;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    QSettings(QStringLiteral("Vorn"), QStringLiteral("Vorn")).clear();
    QFile::remove(vorn::HistoryFilePath());
}
