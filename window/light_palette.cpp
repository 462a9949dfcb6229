// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/light_palette.h"

namespace vorn {

// Starts from a palette derived from silver, then overrides the main text, field, button and
// highlight roles with fixed colours for active and inactive windows.
QPalette LightPalette() {
    const QColor silver(0xC0, 0xC0, 0xC0);
    // Qt computes the roles not set below, such as the bevel shades, and the whole Disabled group
    // from this one colour, so they follow silver and not the desktop's theme.
    QPalette light(silver);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        light.setColor(group, QPalette::Window, silver);
        light.setColor(group, QPalette::WindowText, Qt::black);
        light.setColor(group, QPalette::Button, silver);
        light.setColor(group, QPalette::ButtonText, Qt::black);
        light.setColor(group, QPalette::Base, Qt::white);
        light.setColor(group, QPalette::AlternateBase, QColor(0xEE, 0xEE, 0xEE));
        light.setColor(group, QPalette::Text, Qt::black);
        light.setColor(group, QPalette::Highlight, QColor(0x20, 0x40, 0x90));
        light.setColor(group, QPalette::HighlightedText, Qt::white);
        light.setColor(group, QPalette::PlaceholderText, MutedText);
        light.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
        light.setColor(group, QPalette::ToolTipText, Qt::black);
    }
    return light;
}

} // namespace vorn
