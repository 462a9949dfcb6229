// SPDX-License-Identifier: GPL-3.0-or-later
// What the window says under the picture: each command that did nothing
// says why, the value of an exact result stays beside the messages, the
// zoom is shown; and the faults found trying the window as a student.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "box_catcher.h"
#include "open_window.h"
#include "temporary_settings.h"
#include "window/steps_window.h"
#include "window/tform1.h"

using namespace vorn;

// Follows the line under the picture through typing, commands and changes of zoom, comparing both
// its words and its place beside the value and the zoom. Init empties the settings before it opens
// a window, and cleanup destroys that window, so a message never carries over from one slot to the
// next. A formula is entered with enter, a command runs by key or action, and said reads the
// message left behind. Later slots check sizes, the steps window and the focus of the picture in
// the same way.
class StatusLineTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

    void enter(const QString& line) { EnterLine(*form, line); }
    QString said() const { return form->StatusLine->text(); }

  private slots:
    void init() {
        UseTemporarySettings();
        form = OpenWindow();
    }
    void cleanup() { form.reset(); }

    // Ctrl+"=" after "=" kept the value away and left the next message
    // where the value had been.
    void approximateAfterExactKeepsTheValueAndTheMessagesInPlace() {
        enter("1/2+1/3");
        QTest::keyClick(form->Edit1, Qt::Key_Equal);
        QCOMPARE(form->ValueLine->text(), QString::fromUtf8("≈ 0.83333333"));
        QTest::keyClick(form->Edit1, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(form->ValueLine->text(), QString::fromUtf8("≈ 0.83333333"));
        // The approximate command does not repeat the value; its message points to the one already
        // under the picture.
        QVERIFY(said().contains(QString::fromUtf8("sous l'image")));
        // QRect::right() is the last column inside the rectangle, so one more is the first column
        // after it: the message touches the value without covering it.
        QCOMPARE(form->StatusLine->x(), form->ValueLine->geometry().right() + 1);
        // An unfinished line reads as no new formula, so the value stays and the message keeps its
        // place to the right.
        form->Edit1->setText("1+");
        QVERIFY(said().startsWith("Expression attendue."));
        QCOMPARE(form->StatusLine->x(), form->ValueLine->geometry().right() + 1);
        // A line that reads is a new formula: the value goes, and the message moves left into its
        // place.
        form->Edit1->setText("1+2");
        QVERIFY(form->ValueLine->text().isEmpty());
        QCOMPARE(form->StatusLine->x(), form->ValueLine->x());
    }

    void commandsThatDoNothingSayWhy_data() {
        QTest::addColumn<QString>("formula"); // "" for none
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        QTest::newRow("exact without formula") << ""
                                               << "CalcAction" << TForm1::NoFormula;
        QTest::newRow("approximate of a/b")
            << "a/b"
            << "EnvAction"
            << QString::fromUtf8("Pas de valeur approchée : la formule a un nom sans valeur ou "
                                 "une opération impossible.");
        QTest::newRow("approximate of an equation")
            << "x=2"
            << "EnvAction" << QString::fromUtf8("Pas de valeur approchée pour une égalité.");
        QTest::newRow("LaTeX without formula") << ""
                                               << "CopyLatexAction" << TForm1::NothingToCopy;
        // From this row on the command succeeds, and the line confirms the copy instead of giving
        // a reason for doing nothing.
        QTest::newRow("picture copied")
            << "a/b"
            << "CopyImageAction" << QString::fromUtf8("Image copiée dans le presse-papiers.");
        QTest::newRow("text copied")
            << "a/b"
            << "CopyTextAction" << QString::fromUtf8("Texte copié dans le presse-papiers.");
        QTest::newRow("LaTeX copied")
            << "a/b"
            << "CopyLatexAction" << QString::fromUtf8("LaTeX copié dans le presse-papiers.");
        QTest::newRow("MathML copied")
            << "a/b"
            << "CopyMathmlAction" << QString::fromUtf8("MathML copié dans le presse-papiers.");
    }
    void commandsThatDoNothingSayWhy() {
        QFETCH(QString, formula);
        QFETCH(QString, action);
        QFETCH(QString, message);
        // Without a formula nothing is entered, so the command meets the window just as it opened.
        if (!formula.isEmpty()) enter(formula);
        form->findChild<QAction*>(action)->trigger();
        QCOMPARE(said(), message);
    }

    // With the preview off, "=" after a formula typed without Enter works on
    // the formula shown, and says so.
    void equalWithoutEnterSaysWhatItCalculated() {
        form->SetPreview(false);
        QTest::keyClicks(form->Edit1, "1+2=");
        // The preview is off and Enter was not pressed, so typing has shown no formula for "=" to
        // work on.
        QCOMPARE(said(), TForm1::NoFormula);
        enter("a");
        // The line now differs from the formula shown: "=" works on a, and the message says that
        // Enter reads the line.
        form->Edit1->setText("1+2");
        QTest::keyClick(form->Edit1, Qt::Key_Equal);
        QVERIFY(said().contains(QString::fromUtf8("Entrée lit la ligne")));
    }

    void pictureOfAnUnreadLineIsMarkedOld() {
        form->SetPreview(false);
        enter("1+2");
        {
            // The block ends the catcher right after the line that cannot be read, so it covers
            // the box of that line and nothing later.
            BoxCatcher catcher;
            enter("(");
        }
        // The disabled look marks a picture that no longer matches the line, and the accessible
        // name below says the same to a screen reader.
        QVERIFY(!form->Image1->isEnabled());
        QCOMPARE(form->Image1->accessibleName(), QString::fromUtf8("Formule précédente : 1+2"));
        enter("3");
        QVERIFY(form->Image1->isEnabled());
        QCOMPARE(form->Image1->accessibleName(), QString("3"));
    }

    void windowOpensLargeEnoughForAFractionOfFractionsAt200() {
        enter("(1/(1+1/x))/(1/2+1/3)");
        form->SetZoom(200);
        // The viewport is the part that shows the picture, without frame or scroll bars, so
        // fitting in it means that no scrolling is needed.
        const QSize room = form->PictureArea->viewport()->size();
        QVERIFY2(form->Image1->height() <= room.height(),
                 qPrintable(QString::number(room.height())));
        QVERIFY(form->Image1->width() <= room.width());
    }

    void zoomIsShownWhenNotActualSize() {
        QVERIFY(form->ZoomLine->text().isEmpty());
        form->SetZoom(200);
        QCOMPARE(form->ZoomLine->text(), QString("Zoom 200 %"));
        // Leaves 8 free columns at the right edge: in an area 600 wide the text ends at column
        // 591, and columns 592 to 599 stay empty.
        QCOMPARE(form->ZoomLine->geometry().right(), form->Client->width() - 9);
        QVERIFY(form->StatusLine->geometry().right() < form->ZoomLine->x());
        form->findChild<QAction*>("ActualSizeAction")->trigger();
        QVERIFY(form->ZoomLine->text().isEmpty());
    }

    void stepsFollowTheZoomOpenBesideAndCloseOnEscape() {
        enter("(a+b)^2");
        QTest::keyClick(form->Edit1, Qt::Key_Equal);
        // The zoom is set before the steps window opens, so it must open at the current zoom as
        // well as follow the change below.
        form->SetZoom(200);
        form->findChild<QAction*>("StepsAction")->trigger();
        TStepsWindow* steps = form->StepsWindow();
        QVERIFY(QTest::qWaitForWindowExposed(steps));
        // Kept as a copy, because the change of zoom replaces the pictures of the steps window.
        const QImage large = steps->Pictures().front();
        form->SetZoom(100);
        const QImage normal = steps->Pictures().front();
        // Doubling the zoom should about double the width; one and a half times is a bound that
        // rounding cannot upset.
        QVERIFY(large.width() > normal.width() * 3 / 2);
        QCOMPARE(steps->palette().color(QPalette::Window), form->palette().color(QPalette::Window));
        QTest::keyClick(steps, Qt::Key_Escape);
        QVERIFY(!steps->isVisible());
    }

    void stepsWindowGoesWhereItFits_data() {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QPoint>("place");
        // The right side is tried first: 300 + 560 = 860 fits in 1400. In the next row 1300 + 560
        // = 1860 does not, but 1000 - 560 = 440 does. In the last, 1560 is too far right and 300 -
        // 560 is negative, so the window goes to the left edge. The top stays that of the main
        // window.
        QTest::newRow("room on the right") << QRect(0, 50, 300, 200) << QPoint(300, 50);
        QTest::newRow("room on the left") << QRect(1000, 50, 300, 200) << QPoint(440, 50);
        QTest::newRow("no room") << QRect(300, 50, 700, 200) << QPoint(0, 50);
    }
    void stepsWindowGoesWhereItFits() {
        QFETCH(QRect, main);
        QFETCH(QPoint, place);
        QCOMPARE(StepsWindowPlace(main, QSize(560, 480), QRect(0, 0, 1400, 900)), place);
    }

    // The picture shows its focus, and Shift+F10 opens its menu.
    void pictureShowsItsFocusAndOpensItsMenuFromTheKeyboard() {
        form->PictureArea->setFocus();
        QCOMPARE(form->PictureArea->frameShape(), QFrame::Box);
        // Set before the key is sent: an open menu can hold up the key call until it closes, and
        // the timer then closes it.
        QTimer::singleShot(50, form->Menu, [this] { form->Menu->close(); });
        bool opened = false;
        connect(form->Menu, &QMenu::aboutToShow, this, [&] { opened = true; });
        QTest::keyClick(form->PictureArea, Qt::Key_F10, Qt::ShiftModifier);
        // The flag is checked instead of the visibility of the menu, which may be closed again by
        // now.
        QVERIFY(opened);
        form->Edit1->setFocus();
        QCOMPARE(form->PictureArea->frameShape(), QFrame::NoFrame);
    }
};

QTEST_MAIN(StatusLineTest)
#include "status_line_test.moc"
