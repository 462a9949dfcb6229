// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the tool panel's buttons.
#include <QIcon>

namespace vorn {

// A button picture from the resources: the SVG where Qt can draw SVG,
// otherwise its PNG renders at one and two device pixels per pixel. A badge,
// when given, is drawn in its lower right corner ("=" and "≈" tell the two
// calculations apart).
QIcon ButtonPicture(const char* picture, const QString& badge = QString());
// A sign drawn on a light tile: the picture of a command that has no
// drawing of its own ("( )" for Factoriser).
QIcon TextPicture(const QString& sign);
// Three bars: the picture of the menu button.
QIcon MenuPicture();

} // namespace vorn
