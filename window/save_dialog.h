// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog "Enregistrer l'image": French throughout, its columns wide
// enough for their texts, opened in the folder given.
#include <QString>

class QWidget;

namespace vorn {

// The path chosen, with ".png", ".svg" or ".pdf" added after a name without a
// suffix as the type chosen says; "" when the dialog was cancelled.
QString AskPicturePath(QWidget* parent, const QString& folder);

} // namespace vorn
