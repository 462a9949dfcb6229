// SPDX-License-Identifier: GPL-3.0-or-later
// The history panel: what enters it, an entry taken back, removed, kept
// across a restart, and a damaged file set aside.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "box_catcher.h"
#include "open_window.h"
#include "temporary_settings.h"
#include "tree/tree_format.h"
#include "window/history_file.h"
#include "window/history_panel.h"
#include "window/tform1.h"

using namespace vorn;

// Drives the history through a real window and checks it at three levels: the entries of the
// model, the panel's list and actions, and the file on disk. A restart is played by opening a
// second window on the same settings, which reads back what the first one saved. Each test begins
// with new temporary settings, so the counts of entries are exact.
class HistoryTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

    // The new window is complete before the assignment destroys the old one, so a test that needs
    // the old one out of the way closes or resets it first.
    void open() { form = OpenWindow(); }
    void enter(const QString& line) { EnterLine(*form, line); }
    const std::vector<THistoryEntry>& entries() const {
        return form->History->Model->History().entries();
    }
    QModelIndex row(int k) const { return form->History->Model->index(k); }
    // Writes the bytes as they are, so that invalid UTF-8 reaches the reader unchanged; the file
    // is closed when the function ends, before a window opens on it. A failed QVERIFY leaves this
    // helper only, though the test is still marked as failed.
    static void writeHistoryFile(const QByteArray& bytes) {
        QFile file(HistoryFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

  private slots:
    void init() {
        // Comes before the window, which loads its history as it opens.
        UseTemporarySettings();
        open();
    }
    void cleanup() { form.reset(); }

    // Enter, "=" and Ctrl+"=" each enter the history, with what was shown.
    void formulasEnterWithTheirResults() {
        // With the preview off, a formula entered and then calculated must give one entry, updated
        // with its result, not two. With it on, "=" alone has to make the entry from the line.
        form->SetPreview(false);
        enter("1/2+1/3");
        QTest::keyClick(form->Edit1, Qt::Key_Equal);
        enter("pi");
        QTest::keyClick(form->Edit1, Qt::Key_Equal, Qt::ControlModifier);
        form->SetPreview(true);
        form->Edit1->setText("2+3");
        QTest::keyClick(form->Edit1, Qt::Key_Equal);
        // The fields are the line typed, the exact result, the approximate value and the action.
        // 5/6 has both results, pi under Ctrl+"=" only the approximate one, and 2+3 = 5 needs no
        // approximation.
        const std::vector<THistoryEntry> expected = {
            {"1/2+1/3", "1/2+1/3 = 5/6", "≈ 0.83333333", "CalcAction"},
            {"pi", "", "≈ 3.14159265", "EnvAction"},
            {"2+3", "2+3 = 5", "", "CalcAction"},
        };
        QCOMPARE(entries(), expected);
        // Rows run from the oldest entry to the newest, so the third and last is number 2.
        const QImage newest = form->History->Model->Picture(2);
        QVERIFY(!newest.isNull());
        QCOMPARE(row(0).data(Qt::ToolTipRole).toString(),
                 QString::fromUtf8("1/2+1/3 = 5/6 ≈ 0.83333333"));
    }

    void aClickPutsTheFormulaBackAndADoubleClickRecalculates() {
        enter("x+x");
        QTest::mouseClick(form->CalcButton, Qt::LeftButton);
        enter("y");
        // The signals are emitted directly, which spares the test from finding the row on the
        // screen. A click only brings the formula back; activation, the signal of a double-click,
        // also repeats the calculation, so x+x gains its result 2*x.
        emit form->History->List->clicked(row(0));
        QCOMPARE(form->Edit1->text(), QString("x+x"));
        QCOMPARE(TreeLine(form->Formula), std::string("+(x, x)"));
        emit form->History->List->activated(row(0));
        QCOMPARE(TreeLine(form->Formula), std::string("=(+(x, x), *(2, x))"));
    }

    void anEntryIsCopiedRemovedOrAllCleared() {
        enter("1/2");
        enter("a+b");
        THistoryPanel* panel = form->History;
        // The panel's actions work on the current row, so it is chosen before they are triggered.
        panel->List->setCurrentIndex(row(0));
        panel->findChild<QAction*>("HistoryCopyLatexAction")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("\\frac{1}{2}"));
        QVERIFY(form->StatusLine->text().contains(QString::fromUtf8("copié")));
        panel->findChild<QAction*>("HistoryRemoveAction")->trigger();
        QCOMPARE(entries().size(), std::size_t{1});
        QCOMPARE(entries()[0].Line, std::string("a+b"));
        form->findChild<QAction*>("ClearHistoryAction")->trigger();
        QVERIFY(entries().empty());
        // Read from the file, not the model: clearing must reach the disk at once and not wait for
        // the window to close.
        QCOMPARE(LoadHistory().Entries.size(), std::size_t{0});
    }

    // The entries, the walk with Up and the panel left open come back.
    void historyIsKeptAcrossARestart() {
        enter("1+2");
        QTest::mouseClick(form->CalcButton, Qt::LeftButton);
        enter("a/b");
        form->findChild<QAction*>("HistoryAction")->trigger();
        QVERIFY(form->History->isVisible());
        const std::vector<THistoryEntry> before = entries();
        // Closed by hand, since open makes the second window while the first object still exists.
        form->close();
        open();
        QCOMPARE(entries(), before);
        QVERIFY(form->History->isVisible());
        QVERIFY(form->findChild<QAction*>("HistoryAction")->isChecked());
        QTest::keyClick(form->Edit1, Qt::Key_Up);
        QCOMPARE(form->Edit1->text(), QString("a/b"));
    }

    // A good file has the heading "Vorn historique 1" and then one line for each entry, four
    // fields parted by three tabs, of which the first, the formula, may not be empty. Each row
    // breaks one of these rules or holds bytes that are not plain text; "1+2" with two tabs, for
    // example, has only three fields.
    void aDamagedFileIsSetAsideWithAMessage_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("another heading") << QByteArray("Historique\n1+2\t\t\t\n");
        QTest::newRow("a field missing") << QByteArray("Vorn historique 1\n1+2\t\t\n");
        QTest::newRow("not UTF-8") << QByteArray("Vorn historique 1\n\xff\xfe\t\t\t\n");
        QTest::newRow("a control character") << QByteArray("Vorn historique 1\n1\x01\t\t\t\n");
        QTest::newRow("no formula") << QByteArray("Vorn historique 1\n\t1\t\t\n");
    }
    void aDamagedFileIsSetAsideWithAMessage() {
        QFETCH(QByteArray, bytes);
        // The window opened by init goes first, so that it has no part in the file the next one
        // reads.
        form.reset();
        writeHistoryFile(bytes);
        open();
        QVERIFY(entries().empty());
        QVERIFY(form->StatusLine->text().contains(QString::fromUtf8("endommagé")));
        QVERIFY(!QFile::exists(HistoryFilePath()));
        const QString aside = QFileInfo(HistoryFilePath())
                                  .dir()
                                  .filePath(QString::fromUtf8("historique-endommagé.txt"));
        QFile setAside(aside);
        QVERIFY(setAside.open(QIODevice::ReadOnly));
        // The damaged file is renamed byte for byte, so the user loses nothing, and its old path
        // is free for the new history begun below.
        QCOMPARE(setAside.readAll(), bytes);
        enter("1+1");
        QCOMPARE(LoadHistory().Entries.size(), std::size_t{1});
    }

    void theNewestFiveHundredAreKept() {
        std::vector<THistoryEntry> many;
        for (int k = 0; k < 501; ++k)
            many.push_back({std::to_string(k), "", "", ""});
        QString error;
        // The 501 lines are "0" to "500", one more than is kept. After opening, "0" is gone and
        // "1" is the oldest; entering x then pushes "1" out in turn.
        QVERIFY(SaveHistory(many, error));
        form.reset();
        open();
        QCOMPARE(entries().size(), FormulaHistory::MaxEntries);
        QCOMPARE(entries().front().Line, std::string("1"));
        enter("x");
        QCOMPARE(entries().size(), FormulaHistory::MaxEntries);
        QCOMPARE(entries().front().Line, std::string("2"));
        QCOMPARE(entries().back().Line, std::string("x"));
    }
};

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
