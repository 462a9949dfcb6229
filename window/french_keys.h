// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys as a French keyboard names them ("Ctrl+Maj+C", "Inser", "Suppr"),
// whatever the translations loaded: the hints and the help say the same.
#include <QKeySequence>
#include <QString>

namespace vorn {

QString FrenchKeyName(const QKeySequence& keys);

} // namespace vorn
