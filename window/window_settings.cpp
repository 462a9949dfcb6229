// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_settings.h"

#include <QSettings>

#include <algorithm>

#include "window/qt_canvas.h"

namespace vorn {
TWindowSettings LoadWindowSettings() {
    QSettings stored(QStringLiteral("Vorn"), QStringLiteral("Vorn"));
    TWindowSettings settings;
    settings.Zoom = std::clamp(stored.value("picture/zoom", MinZoom).toInt(), MinZoom, MaxZoom);
    settings.Preview = stored.value("picture/preview", true).toBool();
    settings.Geometry = stored.value("window/geometry").toByteArray();
    return settings;
}

void SaveWindowSettings(const TWindowSettings& settings) {
    QSettings stored(QStringLiteral("Vorn"), QStringLiteral("Vorn"));
    stored.setValue("picture/zoom", settings.Zoom);
    stored.setValue("picture/preview", settings.Preview);
    stored.setValue("window/geometry", settings.Geometry);
}

} // namespace vorn
