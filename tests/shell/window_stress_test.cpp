// The window under stress: a pasted page of text, commands abandoned by the
// limits, and a thousand commands in a row.
#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>
#include <fstream>
#include <memory>
#include <string>

#include "box_catcher.h"
#include "reader/formula_text.h"
#include "shell/tform1.h"
#include "temporary_settings.h"
#include "tree/node_store.h"

using namespace vorn;

namespace {

// Resident memory of this process in kB.
long residentKb() {
    std::ifstream status("/proc/self/status");
    // The six characters of "VmRSS:" are cut off; stol then skips the blanks and stops before the
    // unit.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    // Reached where the file or the line does not exist; the figure is only printed, so no check
    // depends on it.
    return 0;
}

} // namespace

// QtTest runs initTestCase once, then init and cleanup around each test, so every test has a new
// window and no formula carries over.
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
        // The page grows by two characters from one and stops at 10001. Its first 255 characters
        // hold 128 x and 127 plus signs and end on an x, so the cut text still reads as a formula.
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
            // The catcher must exist before the click that raises the box. The number of boxes is
            // checked before boxes[0] is read.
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
        // The cube of 14 names expands to as many as 14*15*16/6 = 560 different products.
        enter("(a+b+c+d+e+f+g+h+j+k+l+m+n+o)^3");
        BoxCatcher catcher;
        click(form->CalcButton);
        QCOMPARE(catcher.boxes.size(), std::size_t{1});
        QCOMPARE(catcher.boxes[0].title, QString("Vorn"));
        QVERIFY(catcher.boxes[0].text.startsWith("Formule trop grande"));
        // The calculation itself was finished: the formula is now the equation, and only its
        // picture was refused.
        QCOMPARE(form->Formula->Kind, nkEqual);
    }

    // Every command frees what it made: a thousand rounds leave the node
    // count where one round leaves it; the memory is printed for the record.
    void thousandCommandsDoNotGrowMemory() {
        const QString formula = "(x+1)^6/(x-1)^2+rac(12)*sin(pi/6)";
        auto round = [&] {
            enter(formula);
            click(form->CalcButton);
            // Calculating turns the formula into an equation, so it is entered again before the
            // other button is clicked.
            enter(formula);
            click(form->EnvButton);
        };
        // The window keeps its last formula, so the baseline is taken after a full round, in the
        // same state as the end of the loop.
        round();
        const std::size_t nodes = LiveNodeCount();
        const long before = residentKb();
        for (int i = 0; i < 1000; ++i)
            round();
        // One node lost in each round would show here as 1000 more.
        QCOMPARE(LiveNodeCount(), nodes);
        qInfo("resident memory: %ld kB before, %ld kB after 1000 rounds", before, residentKb());
    }
};

QTEST_MAIN(WindowStressTest)
#include "window_stress_test.moc"
