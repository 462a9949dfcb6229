// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's settings and history of a test program live in a temporary
// folder, never in the user's own; each call starts them empty but for the
// writing, the design's: the tests of the écriture usuelle turn it on.
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "window/history_file.h"

inline void UseTemporarySettings() {
    static QTemporaryDir folder;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    QSettings settings(QStringLiteral("Vorn"), QStringLiteral("Vorn"));
    settings.clear();
    settings.setValue("picture/textbook", false);
    QFile::remove(vorn::HistoryFilePath());
}
