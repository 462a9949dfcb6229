// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/french_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vorn {
namespace {

// The texts of Qt's file dialog that Qt's French catalogue leaves in English.
class TMissingTranslations : public QTranslator {
  public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
        if (qstrcmp(source, "Folder") == 0) return QStringLiteral("Dossier");
        if (qstrcmp(source, "Drive") == 0) return QStringLiteral("Lecteur");
        if (qstrcmp(source, "File") == 0) return QStringLiteral("Fichier");
        if (qstrcmp(source, "%1 File") == 0) return QStringLiteral("Fichier %1");
        return {};
    }
};

} // namespace

bool InstallFrenchTranslations(QCoreApplication& application) {
    // Qt's sizes, dates and file types in French too ("402 octets").
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_fr"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(new TMissingTranslations(&application));
    return QCoreApplication::installTranslator(translator);
}

} // namespace vorn
