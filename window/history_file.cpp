// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/history_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringDecoder>

namespace vorn {
namespace {

// Turns the list of entries into one text file and back. Loading checks the size, the encoding,
// the heading and then each entry, and the first failure rejects the whole file, which is moved
// aside under a fixed name. Saving builds all the bytes first and hands them to QSaveFile, which
// replaces the old file only on commit.
constexpr char Heading[] = "Vorn historique 1";
// A file larger than a full history of the longest entries is not read.
constexpr qint64 MaxFileBytes = qint64(FormulaHistory::MaxEntries) * 4 * 1024;
constexpr char SetAsideName[] = "historique-endommagé.txt";

// Tabs and line feeds are already gone through splitting, so a control character found here, such
// as a carriage return, rejects the file.
bool isClean(const QString& field) {
    for (QChar c : field)
        if (c.category() == QChar::Other_Control) return false;
    return true;
}

// One entry a line: four fields, a formula that is there, nothing a line of
// the window would not hold.
bool readEntry(const QString& line, THistoryEntry& entry) {
    // split() keeps empty fields, so a formula without results or command still gives four.
    const QStringList fields = line.split('\t');
    if (fields.size() != 4 || fields[0].isEmpty()) return false;
    for (const QString& field : fields)
        if (!isClean(field) || field.toUtf8().size() > qsizetype(FormulaHistory::MaxFieldBytes))
            return false;
    entry = {fields[0].toStdString(), fields[1].toStdString(), fields[2].toStdString(),
             fields[3].toStdString()};
    return true;
}

bool readWhole(const QByteArray& bytes, std::vector<THistoryEntry>& entries) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The type must be QString: decode() returns an object that converts only when assigned, and
    // hasError() knows nothing before that.
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) return false;
    // Only the last line end is dropped; a blank line elsewhere has one field and fails in
    // readEntry.
    if (text.endsWith('\n')) text.chop(1);
    const QStringList lines = text.split('\n');
    if (lines.front() != Heading) return false;
    for (qsizetype k = 1; k < lines.size(); ++k) {
        THistoryEntry entry;
        if (!readEntry(lines[k], entry)) return false;
        entries.push_back(std::move(entry));
    }
    return true;
}

QString setAside(const QString& path) {
    const QString aside = QFileInfo(path).dir().filePath(SetAsideName);
    // QFile::rename does not overwrite, so an earlier file set aside has to go first; only the
    // latest one is kept.
    QFile::remove(aside);
    QFile::rename(path, aside);
    return QString::fromUtf8("L'historique enregistré était endommagé : il a été mis de côté "
                             "(%1) et un nouvel historique commence.")
        .arg(SetAsideName);
}

} // namespace

QString HistoryFilePath() {
    const QSettings settings(QStringLiteral("Vorn"), QStringLiteral("Vorn"));
    return QFileInfo(settings.fileName()).dir().filePath("historique.txt");
}

THistoryRead LoadHistory(const QString& path) {
    THistoryRead read;
    QFile file(path);
    // Having no file yet is no damage: the history is empty and there is no message.
    if (!file.exists()) return read;
    const bool opened = file.open(QIODevice::ReadOnly);
    if (opened && file.size() <= MaxFileBytes && readWhole(file.readAll(), read.Entries))
        return read;
    file.close();
    // readWhole adds entries as it goes, so those before the faulty line are already in the list.
    read.Entries.clear();
    read.Message = setAside(path);
    return read;
}

bool SaveHistory(const std::vector<THistoryEntry>& entries, QString& error, const QString& path) {
    // The settings folder may not exist before the first save.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    QByteArray bytes = QByteArray(Heading) + '\n';
    for (const THistoryEntry& entry : entries)
        bytes += QByteArray::fromStdString(entry.Line + '\t' + entry.Exact + '\t' + entry.Value +
                                           '\t' + entry.Command + '\n');
    file.write(bytes);
    // commit() also fails when the write before it failed, so the write needs no check of its own;
    // the old file then stays in place.
    if (file.commit()) return true;
    error = file.errorString();
    return false;
}

} // namespace vorn
