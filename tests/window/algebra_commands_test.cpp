// SPDX-License-Identifier: GPL-3.0-or-later
// Factoriser, Résoudre and Dériver in the window: one action each, the
// picture of the result, the status line, the steps and the unknown chosen
// once for each formula of several names.
#include <QAction>
#include <QLabel>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "open_window.h"
#include "temporary_settings.h"
#include "tree/tree_format.h"
#include "window/history_panel.h"
#include "window/steps_window.h"

using namespace vorn;

namespace {

// A window whose choice of the unknown is answered by the test.
class ChoosingForm : public TForm1 {
  public:
    // What ChooseUnknown gives back; left empty, it stands for a choice the user cancelled.
    QString answer;
    QStringList offered;
    int asked = 0;
    // Takes the place of the question to the user, so no dialog holds up the test, and records how
    // often it was asked and with which names.
    QString ChooseUnknown(const QStringList& names, const QString&) override {
        ++asked;
        offered = names;
        return answer;
    }
};

} // namespace

// Each test types a formula into a new window, triggers an action and reads the outcome from the
// picture or the status line. The choice of the unknown is scripted through ChoosingForm, whose
// counter shows whether the window asked again or remembered.
class AlgebraCommandsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ChoosingForm> form;

    void enter(const QString& line) { EnterLine(*form, line); }
    // The text must be the object name of an action, since findChild gives null for an unknown
    // one.
    void trigger(const char* action) { form->findChild<QAction*>(action)->trigger(); }
    // The picture is an image, so its formula is read from the accessible name kept with it.
    QString shown() const { return form->Image1->accessibleName(); }

  private slots:
    // Qt Test runs this before each test function and again for each data row, so no formula,
    // unknown or history carries over. The settings are replaced before the form is built, so that
    // it starts from them.
    void init() {
        UseTemporarySettings();
        form = std::make_unique<ChoosingForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void eachCommandShowsItsResult_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("picture");
        QTest::newRow("factor") << "x^2-5*x+6"
                                << "FactorAction"
                                << "x^2-5*x+6 = (x-3)*(x-2)";
        QTest::newRow("solve") << "x^2-5*x+6=0"
                               << "SolveAction"
                               << QString::fromUtf8("x^2-5*x+6 = 0 ⇔ x = 2 ou x = 3");
        QTest::newRow("derive") << "x^2+3*x"
                                << "DeriveAction"
                                << "d/dx(x^2+3*x) = 2*x+3";
    }
    void eachCommandShowsItsResult() {
        QFETCH(QString, formula);
        QFETCH(QString, action);
        QFETCH(QString, picture);
        enter(formula);
        trigger(qPrintable(action));
        QCOMPARE(shown(), picture);
        // A command that succeeds leaves no message behind.
        QVERIFY(form->StatusLine->text().isEmpty());
        const THistoryEntry& newest = form->History->Model->History().entries().back();
        // The history keeps the object name of the action as the command, which is why the data
        // column serves for both.
        QCOMPARE(QString::fromStdString(newest.Command), action);
        form->findChild<QAction*>("StepsAction")->trigger();
        // At least two pictures: a derivation of a single line would not count as steps.
        QVERIFY(form->StepsWindow()->Pictures().size() >= 2);
    }

    void aRefusalIsSaidInTheStatusLine_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        QTest::newRow("derive an equation")
            << "x=1"
            << "DeriveAction" << QString::fromUtf8("Pas de dérivée d'une égalité.");
        QTest::newRow("solve out of scope")
            << "sin(x)=1"
            << "SolveAction" << QString::fromUtf8("Équation non polynomiale en x.");
        QTest::newRow("factor too large")
            << "2^40*x"
            << "FactorAction"
            << QString::fromUtf8("Coefficients trop grands pour la factorisation.");
    }
    // A refused command gives its reason as text in the window; a message box here would block the
    // test.
    void aRefusalIsSaidInTheStatusLine() {
        QFETCH(QString, formula);
        QFETCH(QString, action);
        QFETCH(QString, message);
        enter(formula);
        trigger(qPrintable(action));
        QCOMPARE(form->StatusLine->text(), message);
    }

    void theUnknownOfSeveralNamesIsChosenOnceForEachFormula() {
        form->answer = "b";
        // The two names are offered in the order a, b, and the answer is the second, so a window
        // that simply took the first would fail.
        enter("a*b+3*b");
        trigger("SolveAction");
        QCOMPARE(form->asked, 1);
        QCOMPARE(form->offered, QStringList({"a", "b"}));
        QVERIFY(shown().contains(QString::fromUtf8("⇔ b =")));
        // The same line entered again keeps its unknown, and another command uses it too: the
        // counter stays at 1 and the derivative is taken in b.
        enter("a*b+3*b");
        trigger("DeriveAction");
        QCOMPARE(form->asked, 1);
        QVERIFY(shown().startsWith("d/db"));
        enter("x");
        trigger("SolveAction");
        QCOMPARE(form->asked, 1); // one name: nothing to choose
        // From here on a question is answered by cancelling. The formula u*v is new, so the window
        // has to ask; the picture then stays as entered and the status line reports the
        // cancellation.
        form->answer.clear();
        enter("u*v");
        trigger("DeriveAction");
        QCOMPARE(form->asked, 2);
        QCOMPARE(shown(), QString("u*v"));
        QVERIFY(form->StatusLine->text().contains(QString::fromUtf8("annulée")));
    }

    void buttonsSitInTheCalculationGroupWithTheirKeys() {
        QCOMPARE(form->FactorButton->toolTip(), QString("Factoriser (Ctrl+F)"));
        QCOMPARE(form->SolveButton->toolTip(), QString::fromUtf8("Résoudre (Ctrl+R)"));
        QCOMPARE(form->DeriveButton->toolTip(), QString::fromUtf8("Dériver (Ctrl+D)"));
        // The right edge of a QRect is its last pixel, left + width - 1, so the strict comparison
        // also accepts buttons that touch: one at 10 with width 20 ends at 29, and the next may
        // start at 30.
        QVERIFY(form->EnvButton->geometry().right() < form->FactorButton->x());
        QVERIFY(form->DeriveButton->geometry().right() < form->HelpButton->x());
        QVERIFY(form->ExitButton->geometry().right() < form->MenuButton->x());
        // The text is set without Enter, so the shortcut has to read the line itself before
        // factoring it.
        form->Edit1->setText("x^2-1");
        QTest::keyClick(form->Edit1, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(shown(), QString("x^2-1 = (x-1)*(x+1)"));
    }
};

QTEST_MAIN(AlgebraCommandsTest)
#include "algebra_commands_test.moc"
