// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/french_keys.h"

#include <QStringList>

namespace vorn {

// Replaces the portable names part by part, so "Ctrl+Shift+Ins" gives "Ctrl+Maj+Inser"; the plus
// key splits into empty parts that join back unchanged.
QString FrenchKeyName(const QKeySequence& keys) {
    QStringList parts = keys.toString(QKeySequence::PortableText).split('+');
    for (QString& part : parts) {
        if (part == "Shift") part = "Maj";
        if (part == "Ins") part = "Inser";
        if (part == "Del") part = "Suppr";
    }
    return parts.join('+');
}

} // namespace vorn
