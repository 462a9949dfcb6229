// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window remembers between sessions (organisation and application
// "Vorn"): the zoom of the picture, the live preview and the window's
// geometry. The formula history stays in memory.
#include <QByteArray>

namespace vorn {

struct TWindowSettings {
    int Zoom = 100;
    bool Preview = true;
    QByteArray Geometry;
};

TWindowSettings LoadWindowSettings();
void SaveWindowSettings(const TWindowSettings& settings);

} // namespace vorn
