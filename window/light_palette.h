// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of the program's windows: light whatever the theme, since the
// formula pictures are black on white.
#include <QColor>
#include <QPalette>

namespace vorn {

// Dark grey on silver: muted, yet with a contrast of more than 5.
inline const QColor MutedText(0x40, 0x40, 0x40);

// Silver with black texts, white entry fields with black text, and buttons
// that stay light when hovered or pressed. Each colour comes with its
// partner, so that a dark theme's light texts never land on the forced light
// backgrounds.
QPalette LightPalette();

} // namespace vorn
