// SPDX-License-Identifier: GPL-3.0-or-later
// The window under stress: a pasted page of text, commands abandoned by the
// limits, and a thousand commands in a row.
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "box_catcher.h"
#include "display/formula_text.h"
#include "temporary_settings.h"
#include "tree/node_store.h"
#include "window/busy_cursor.h"
#include "window/tform1.h"

using namespace vorn;

namespace {

// Resident memory of this process in kB.
long residentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

} // namespace

class WindowStressTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

    void enter(const QString& line) {
        form->Edit1->setText(line);
        QTest::keyClick(form->Edit1, Qt::Key_Return);
    }
    void click(QToolButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  private slots:
    void initTestCase() { UseTemporarySettings(); }
    void init() {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void pastedPageReadsItsFirst255Characters() {
        QString page = "x";
        while (page.size() < 10000)
            page += "+x";
        form->Edit1->clear();
        form->Edit1->insert(page); // as a paste does
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        QVERIFY(form->Formula != nullptr);
        QCOMPARE(QString::fromStdString(FormulaText(form->Formula)), page.left(255));
    }

    void abandonedCalculationLeavesTheWindowUsable() {
        enter("(a+b)^100");
        const std::string shown = FormulaText(form->Formula);
        {
            BoxCatcher catcher;
            click(form->CalcButton);
            QCOMPARE(catcher.boxes.size(), std::size_t{1});
            QCOMPARE(catcher.boxes[0].title, QString("Vorn"));
            QCOMPARE(catcher.boxes[0].text, QString("Plus de mémoire."));
        }
        QCOMPARE(FormulaText(form->Formula), shown);
        enter("1/2+1/3");
        click(form->CalcButton);
        QCOMPARE(FormulaText(form->Formula), std::string("1/2+1/3 = 5/6"));
    }

    void pictureTooLargeIsSaid() {
        enter("(a+b+c+d+e+f+g+h+j+k+l+m+n+o)^3");
        BoxCatcher catcher;
        click(form->CalcButton);
        QCOMPARE(catcher.boxes.size(), std::size_t{1});
        QCOMPARE(catcher.boxes[0].title, QString("Vorn"));
        QVERIFY(catcher.boxes[0].text.startsWith("Formule trop grande"));
        QCOMPARE(form->Formula->Kind, nkEqual);
        // Once for the formula, not again at each resize.
        for (int width = 600; width < 700; width += 20)
            form->resize(width, 260);
        QCOMPARE(catcher.boxes.size(), std::size_t{1});
        QVERIFY(form->StatusLine->text().startsWith("Formule trop grande"));
    }

    // The line keeps at most what the reader takes and a bounded undo
    // history: pasting a long text and clearing the line, again and again,
    // leaves the memory where it was.
    void pastingLongTextManyTimesLeavesMemoryFlat() {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("the sanitizer keeps freed memory aside: resident memory says nothing here");
#endif
        QString page = "x";
        while (page.size() < 20000)
            page += "+x";
        QGuiApplication::clipboard()->setText(page);
        auto round = [&] {
            form->Edit1->paste();
            form->Edit1->selectAll();
            form->Edit1->del();
            QCoreApplication::processEvents();
        };
        for (int i = 0; i < 200; ++i)
            round();
        QCOMPARE(form->Edit1->maxLength(), 255);
        const long before = residentKb();
        for (int i = 0; i < 3000; ++i)
            round();
        const long after = residentKb();
        qInfo("resident memory: %ld kB before, %ld kB after 3000 pastes", before, after);
        // Without a bound the undo history alone grows by some 24 MB here.
        QVERIFY2(after - before < 4000, qPrintable(QString::number(after - before)));
        form->Edit1->paste();
        QCOMPARE(form->Edit1->text().size(), 255);
    }

    // A command that runs past a moment shows the busy cursor until it ends;
    // a quick one never does.
    void slowCommandShowsBusyCursor() {
        bool busyDuring = false;
        RunWithBusyCursor([&] {
            std::this_thread::sleep_for(BusyDelay * 2);
            const QCursor* cursor = QGuiApplication::overrideCursor();
            busyDuring = cursor && cursor->shape() == Qt::WaitCursor;
        });
        QVERIFY(busyDuring);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        bool quickBusy = true;
        RunWithBusyCursor([&] { quickBusy = QGuiApplication::overrideCursor() != nullptr; });
        QVERIFY(!quickBusy);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    // Every command frees what it made: a thousand rounds leave the node
    // count where one round leaves it; the memory is printed for the record.
    void thousandCommandsDoNotGrowMemory() {
        const QString formula = "(x+1)^6/(x-1)^2+rac(12)*sin(pi/6)";
        auto round = [&] {
            enter(formula);
            click(form->CalcButton);
            enter(formula);
            click(form->EnvButton);
        };
        round();
        const std::size_t nodes = LiveNodeCount();
        const long before = residentKb();
        for (int i = 0; i < 1000; ++i)
            round();
        QCOMPARE(LiveNodeCount(), nodes);
        qInfo("resident memory: %ld kB before, %ld kB after 1000 rounds", before, residentKb());
    }
};

QTEST_MAIN(WindowStressTest)
#include "window_stress_test.moc"
