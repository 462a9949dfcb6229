// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's settings of a test program live in a temporary folder, never
// in the user's own settings.
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

inline void UseTemporarySettings() {
    static QTemporaryDir folder;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    QSettings(QStringLiteral("Vorn"), QStringLiteral("Vorn")).clear();
}
