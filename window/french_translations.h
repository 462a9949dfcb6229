// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts in French ("Annuler", "Couper", "Coller"...), whatever the
// system's language: the rest of the program speaks French.
class QCoreApplication;

namespace vorn {

// Installs Qt's French translations into the application; false when they are
// not installed (Debian's qt6-translations-l10n).
bool InstallFrenchTranslations(QCoreApplication& application);

} // namespace vorn
