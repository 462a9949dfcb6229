// SPDX-License-Identifier: GPL-3.0-or-later
// Typing in the entry line: the live picture, the "=" key and Enter.
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QtTest>
#include <memory>

#include "box_catcher.h"
#include "temporary_settings.h"
#include "tree/tree_format.h"
#include "window/tform1.h"

using namespace vorn;

namespace {

// A window whose exact calculation only counts its calls.
class CountingForm : public TForm1 {
  public:
    int exact = 0;
    // The base class calculates here; the override leaves the formula and the line untouched, so a
    // stray call shows in the counter alone.
    void CalcButtonClick() override { ++exact; }
};

} // namespace

// Types into the line key by key or sets its text at once, and the difference matters: a typed "="
// is a key press that calculates, while a text that is set or pasted is only read. The tree shown
// is compared in its one-line form, and BoxCatcher collects the message boxes so that their number
// and text can be checked.
class PreviewTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

    // Takes ownership of the window and destroys the one before it, which lets a slot replace the
    // window that init has opened.
    void open(TForm1* window) {
        form.reset(window);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->Edit1->setFocus();
    }
    // The operator comes before its operands: 1/2+3 is written +(/(1, 2), 3).
    std::string shown() const { return TreeLine(form->Formula); }

  private slots:
    void init() {
        UseTemporarySettings();
        open(new TForm1);
    }
    void cleanup() { form.reset(); }

    void plusTypedWithShiftNeverCalculates() {
        // The plain pointer gives access to the counter; form owns the window, so it must not be
        // used after another open or after cleanup.
        auto* counting = new CountingForm;
        open(counting);
        QTest::keyClick(form->Edit1, Qt::Key_1);
        // On many keyboards "+" is Shift with the "=" key, so the shifted key must insert its sign
        // without being taken for "=".
        QTest::keyClick(form->Edit1, Qt::Key_Plus, Qt::ShiftModifier);
        QTest::keyClick(form->Edit1, Qt::Key_2);
        QCOMPARE(counting->exact, 0);
        QCOMPARE(form->Edit1->text(), QString("1+2"));
        QCOMPARE(shown(), std::string("+(1, 2)"));
    }

    void eachLineThatReadsIsShownWithoutBox() {
        BoxCatcher catcher;
        QTest::keyClicks(form->Edit1, "1/2+");
        // The line stops reading at the final "+", so the picture stays that of 1/2 and the status
        // line gives the reason.
        QCOMPARE(shown(), std::string("/(1, 2)"));
        QVERIFY(!form->StatusLine->text().isEmpty());
        QTest::keyClicks(form->Edit1, "3");
        QCOMPARE(shown(), std::string("+(/(1, 2), 3)"));
        QVERIFY(form->StatusLine->text().isEmpty());
        QVERIFY(catcher.boxes.empty());
        // Up walks only the formulas entered with Enter.
        QTest::keyClick(form->Edit1, Qt::Key_Up);
        // Nothing was entered with Enter, so there is no earlier formula to recall and the line
        // keeps its text.
        QCOMPARE(form->Edit1->text(), QString("1/2+3"));
    }

    void unreadableLineKeepsPictureAndSaysWhereReadingStopped() {
        // With the relaxed reading on, 1+2x would be read as a product and there would be no error
        // to look at.
        form->SetRelaxed(false);
        QTest::keyClicks(form->Edit1, "1+2");
        const QImage picture = form->Picture();
        BoxCatcher catcher;
        QTest::keyClicks(form->Edit1, "x");
        QCOMPARE(shown(), std::string("+(1, 2)"));
        QCOMPARE(form->Picture(), picture);
        // Characters are counted from 1: in 1+2x the x is the fourth, and the advice repeats the
        // line with the missing sign put in.
        QCOMPARE(form->StatusLine->text(),
                 QString::fromUtf8("Opération attendue. (caractère 4) "
                                   "Pour un produit, écrivez 1+2*x."));
        QVERIFY(catcher.boxes.empty());
        const QPalette colours = form->StatusLine->palette();
        QVERIFY(colours.color(QPalette::WindowText) != QColor(Qt::black)); // muted
    }

    // A newcomer types 1+2= and Enter; typed, the "=" key has calculated
    // already, pasted, Enter calculates.
    void enterAfterEqualShowsTheResult_data() {
        QTest::addColumn<bool>("typed");
        QTest::newRow("typed") << true;
        QTest::newRow("pasted") << false;
    }
    void enterAfterEqualShowsTheResult() {
        QFETCH(bool, typed);
        BoxCatcher catcher;
        if (typed)
            QTest::keyClicks(form->Edit1, "1+2=");
        else
            form->Edit1->setText("1+2=");
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        // Both rows must end with one result: when "=" has already calculated, Enter neither
        // calculates a second time nor reports the unfinished line.
        QCOMPARE(shown(), std::string("=(+(1, 2), 3)"));
        QVERIFY(catcher.boxes.empty());
        QCOMPARE(form->Edit1->text(), QString("1+2="));
    }

    void previewOffChangesNothingBeforeEnter() {
        form->Edit1->setText("a");
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        form->SetPreview(false);
        const QImage picture = form->Picture();
        form->Edit1->clear();
        // This line would change the picture or leave a message if the preview still read it.
        QTest::keyClicks(form->Edit1, "1+2x");
        QCOMPARE(shown(), std::string("a"));
        QCOMPARE(form->Picture(), picture);
        QVERIFY(form->StatusLine->text().isEmpty());
        form->Edit1->setText("1+2=");
        BoxCatcher catcher;
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        // With the preview off, Enter reads the line as it stands, and the missing right side of
        // "=" is reported in a box.
        QCOMPARE(catcher.boxes.size(), std::size_t{1});
        QVERIFY(catcher.boxes[0].text.startsWith("Expression attendue.\n"));
        form->Edit1->setText("1+2");
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        QCOMPARE(shown(), std::string("+(1, 2)"));
    }

    // An abandoned calculation is not run again by the next "=" on the same
    // formula: the keys typed after it are not lost in its box.
    void abandonedCalculationWaitsForAnotherFormula() {
        QTest::keyClicks(form->Edit1, "(a+b)^100");
        BoxCatcher catcher;
        QTest::keyClick(form->Edit1, Qt::Key_Equal);
        QCOMPARE(catcher.boxes.size(), std::size_t{1});
        // Removes the "=" just typed, so the line holds the same formula again.
        QTest::keyClick(form->Edit1, Qt::Key_Backspace);
        QTest::keyClick(form->Edit1, Qt::Key_Equal);
        // The count stays at one: the second "=" recognised the formula and started nothing.
        QCOMPARE(catcher.boxes.size(), std::size_t{1});
        form->Edit1->setText("(a+b)^2");
        QTest::keyClick(form->Edit1, Qt::Key_Equal);
        QCOMPARE(catcher.boxes.size(), std::size_t{1});
        // Another formula lifts the block, and its calculation ends with an equality at the root
        // and no new box.
        QCOMPARE(form->Formula->Kind, nkEqual);
    }

    // Signs with one meaning are read as the language writes them; any other
    // character outside Windows-1252 is named in the box "Erreur".
    void foreignCharactersAreConvertedOrNamed() {
        form->SetRelaxed(false);
        form->Edit1->setText(QString::fromUtf8("2×π−1"));
        // Three signs are converted here: the multiplication sign to *, the Greek letter to the
        // name pi and the long minus to a hyphen.
        QCOMPARE(shown(), std::string("-(*(2, pi), 1)"));
        BoxCatcher catcher;
        form->Edit1->setText(QString::fromUtf8("√2"));
        // In the strict reading the root sign has no equivalent, so the previous tree stays shown.
        QCOMPARE(shown(), std::string("-(*(2, pi), 1)"));
        QVERIFY(form->StatusLine->text().contains(QString::fromUtf8("√")));
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        QCOMPARE(catcher.boxes.size(), std::size_t{1});
        QCOMPARE(catcher.boxes[0].title, QString("Erreur"));
        QVERIFY(catcher.boxes[0].text.contains(QString::fromUtf8("« √ »")));
    }

    void pastedBlanksAreDropped() {
        QGuiApplication::clipboard()->setText("1/2+1/3 = 5/6");
        form->Edit1->clear();
        form->Edit1->paste();
        QCOMPARE(form->Edit1->text(), QString("1/2+1/3=5/6"));
        // The pasted "=" belongs to the formula, and the right side is the 5/6 of the text rather
        // than a fresh result.
        QCOMPARE(shown(), std::string("=(+(/(1, 2), /(1, 3)), /(5, 6))"));
    }

    // The saisie souple reads the line as a student means it, and says how.
    void relaxedReadingSaysHowItReadTheLine_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tree");
        // Two liberties in one line: the product without a sign and the decimal comma. The tree
        // writes a decimal number with eight places.
        QTest::newRow("product") << "2x+1,5"
                                 << "+(*(2, x), 1.50000000)";
        QTest::newRow("square") << QString::fromUtf8("x²") << "^(x, 2)";
        QTest::newRow("root") << QString::fromUtf8("√2") << "rac(2)";
    }
    void relaxedReadingSaysHowItReadTheLine() {
        QFETCH(QString, typed);
        QFETCH(QString, tree);
        QVERIFY(form->Relaxed());
        form->Edit1->setText(typed);
        QCOMPARE(QString::fromStdString(shown()), tree);
        QVERIFY2(form->StatusLine->text().startsWith("Lu comme : "),
                 qPrintable(form->StatusLine->text()));
        // The line is not touched; changing the mode alone must read it again and replace the
        // message.
        form->findChild<QAction*>("RelaxedAction")->trigger();
        QVERIFY(!form->Relaxed());
        QVERIFY(!form->StatusLine->text().startsWith("Lu comme"));
    }

    void aLineTooLongAfterRewritingIsRefusedNotCut() {
        BoxCatcher catcher;
        // 70 times 3 characters and a final 1 make 211, within the limit of 255. Rewriting each 2x
        // as 2*x adds 70 characters, and the 281 that result are too many.
        form->Edit1->setText(QString("2x+").repeated(70) + "1");
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        QCOMPARE(catcher.boxes.size(), std::size_t{1});
        QCOMPARE(catcher.boxes[0].text,
                 QString::fromUtf8("Formule trop longue : 255 caractères au plus."));
    }

    void pictureIsNamedByItsFormula() {
        QTest::keyClicks(form->Edit1, "a/b");
        QCOMPARE(form->Image1->accessibleName(), QString("a/b"));
    }
};

QTEST_MAIN(PreviewTest)
#include "preview_test.moc"
