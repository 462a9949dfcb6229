// SPDX-License-Identifier: GPL-3.0-or-later
// The écriture usuelle in the window: the setting and its memory, the
// picture in either writing, a long formula broken within the width, the
// copy at 300 dpi beside its SVG, the vector PDF, the steps and the history.
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "display/textbook_picture.h"
#include "exact/step_recorder.h"
#include "open_window.h"
#include "reader/reader.h"
#include "temporary_settings.h"
#include "tree/node_store.h"
#include "window/history_panel.h"
#include "window/steps_window.h"
#include "window/tform1.h"

using namespace vorn;

// Checks the usual writing wherever the window draws or copies a formula: picture, clipboard, PDF,
// steps, history and value line. The temporary settings turn this writing off, so init turns it on
// after opening the window, and skips the slot when the font is missing. Many checks draw the
// expected picture directly with ScreenPicture, or with FormulaPicture for the design's writing,
// and compare it with what the window holds. Both writings use the same formula tree, so switching
// redraws without calculating again.
class TextbookTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;
    QTemporaryDir folder;

    void enter(const QString& line) { EnterLine(*form, line); }
    void trigger(const char* action) { Trigger(*form, action); }
    void reopen() {
        form->close();
        // The new window is built before the old one is destroyed, so what must be remembered has
        // to be stored by the time close returns.
        form = OpenWindow();
    }
    const QMimeData* clipboard() const { return QGuiApplication::clipboard()->mimeData(); }
    QImage copiedImage() const { return qvariant_cast<QImage>(clipboard()->imageData()); }

  private slots:
    void init() {
        UseTemporarySettings();
        form = OpenWindow();
        // Without the font the usual writing cannot be drawn, and the slot is skipped rather than
        // failed.
        if (!form->MathFont.Loaded()) QSKIP("the math font is not installed");
        form->SetTextbook(true);
    }
    void cleanup() { form.reset(); }

    void isOnAtFirstAndRemembered() {
        form.reset();
        // Clears the writing stored by the temporary settings too, so the next window shows its
        // own defaults. The old window is destroyed first and can store nothing afterwards.
        QSettings(QStringLiteral("Vorn"), QStringLiteral("Vorn")).clear();
        form = OpenWindow();
        QVERIFY(form->Textbook());
        QVERIFY(form->findChild<QAction*>("TextbookAction")->isChecked());
        QVERIFY(!form->CopyTransparent());
        trigger("TextbookAction");
        trigger("TransparentCopyAction");
        QVERIFY(!form->Textbook());
        QVERIFY(form->CopyTransparent());
        reopen();
        QVERIFY(!form->Textbook());
        QVERIFY(!form->findChild<QAction*>("TextbookAction")->isChecked());
        QVERIFY(form->CopyTransparent());
        QVERIFY(form->findChild<QAction*>("TransparentCopyAction")->isChecked());
        // The choice of background is disabled while the design's writing is on, though its value
        // is still remembered.
        QVERIFY(!form->findChild<QMenu*>("CopyBackgroundMenu")->menuAction()->isEnabled());
        // The opposite values are now stored and read back, so a setting stuck at one value would
        // fail in one of the two rounds.
        form->SetCopyTransparent(false);
        form->SetTextbook(true);
        reopen();
        QVERIFY(form->Textbook());
        QVERIFY(form->findChild<QAction*>("WhiteCopyAction")->isChecked());
    }

    // Off, the picture is the design's at every zoom, as before the setting;
    // on, it is the textbook picture, antialiased even at 100 %.
    void offGivesTheDesignsPictureAtEveryZoom() {
        enter("(a+b)^2/rac(x)");
        const QImage textbook = form->Picture();
        // An image of one bit a pixel has no greys, so antialiasing needs another format.
        QVERIFY(textbook.format() != QImage::Format_Mono);
        form->SetTextbook(false);
        for (int zoom : {100, 200, 400}) {
            form->SetZoom(zoom);
            QCOMPARE(form->Picture(),
                     FormulaPicture(form->Formula, form->devicePixelRatioF(), zoom));
        }
        form->SetZoom(100);
        QCOMPARE(form->Picture().format(), QImage::Format_Mono);
        form->SetTextbook(true);
        // Going to the other writing and back, with changes of zoom between, must leave no trace
        // in the picture.
        QCOMPARE(form->Picture(), textbook);
        QCOMPARE(form->Picture(), ScreenPicture(form->Formula, form->PictureStyle()));
    }

    // The picture grows downwards instead of past the picture's area.
    void aLongFormulaBreaksWithinTheWidth() {
        form->resize(420, 400);
        // Lets the layout settle after the resize, so the formula is broken for the new width.
        QCoreApplication::processEvents();
        enter("(x+1)^9");
        QTest::keyClick(form->Edit1, Qt::Key_Equal);
        const QSizeF shown = form->Picture().deviceIndependentSize();
        TPictureStyle oneLine = form->PictureStyle();
        // A width of zero sets no limit and gives the formula on one line, for comparison.
        oneLine.MaxWidth = 0;
        const QSizeF unbroken = ScreenPicture(form->Formula, oneLine).deviceIndependentSize();
        // Guards the test itself: if the formula fitted on one line, the checks below would prove
        // nothing.
        QVERIFY2(unbroken.width() > form->PictureArea->width(), "the formula needs a break");
        QVERIFY(shown.width() <= form->PictureStyle().MaxWidth);
        QVERIFY(shown.height() > 1.5 * unbroken.height());
    }

    // 300 dpi: the size on paper that the picture has on a 96 dpi screen.
    void copyIsAPictureAt300DpiBesideItsSvg() {
        enter("(a+b)^2");
        QTest::keyClick(form->Edit1, Qt::Key_Equal);
        trigger("CopyImageAction");
        const QImage copied = copiedImage();
        const QSizeF screen = form->Picture().deviceIndependentSize();
        // The factor is 300 / 96 = 3.125: a picture 200 pixels wide on the screen is copied 625
        // wide. Two pixels are left for rounding.
        QVERIFY(qAbs(copied.width() - screen.width() * 300 / 96) <= 2);
        QVERIFY(qAbs(copied.height() - screen.height() * 300 / 96) <= 2);
        // 300 dots an inch divided by 0.0254 metre an inch is 11811.02, stored as a whole number.
        QCOMPARE(copied.dotsPerMeterX(), 11811);
        QCOMPARE(copied.pixelColor(0, 0), QColor(Qt::white));
        // The text keeps the design's writing, with its signs and its order of terms, even while
        // the picture is in the usual one.
        QCOMPARE(clipboard()->text(), QString("(a+b)^2 = 2*a*b+a^2+b^2"));
        const QByteArray svg = clipboard()->data("image/svg+xml");
        QVERIFY(svg.contains("<svg"));
        QVERIFY(svg.contains("<path"));
        QVERIFY(svg.contains("fill=\"white\""));
        trigger("TransparentCopyAction");
        trigger("CopyImageAction");
        QCOMPARE(copiedImage().pixelColor(0, 0).alpha(), 0);
        // The SVG follows the same choice of background as the image.
        QVERIFY(!clipboard()->data("image/svg+xml").contains("fill=\"white\""));
    }

    // Too large at 300 dpi, the copy keeps its size on paper at a lower
    // resolution.
    void aCopyTooLargeAt300DpiHasALowerResolution() {
        form->SetZoom(400);
        // 45 roots inside one another take 180 + 1 + 45 = 226 characters, within the limit of the
        // line; at 400 % they make a picture too tall for the full resolution.
        enter(QString("rac(").repeated(45) + "x" + QString(")").repeated(45));
        trigger("CopyImageAction");
        const QImage copied = copiedImage();
        QVERIFY(!copied.isNull());
        QVERIFY(copied.dotsPerMeterX() < 11811);
        const double inches = form->Picture().deviceIndependentSize().height() / 96;
        // Pixels divided by the dots an inch of the copy give its height on paper, which must stay
        // within a twentieth of an inch of the height on the screen.
        QVERIFY(qAbs(copied.height() / (copied.dotsPerMeterY() * 0.0254) - inches) < 0.05);
    }

    // The glyphs are paths: the PDF needs no font and holds no image.
    void savesAVectorPdfWithoutFonts() {
        enter("rac(rac(3)+2)/7");
        const QString path = folder.filePath("usuelle.pdf");
        QVERIFY(form->SavePicture(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(!pdf.contains("/Subtype /Image"));
        // The search has no digit at the end, so it finds any kind of embedded font.
        QVERIFY(!pdf.contains("/FontFile"));
    }

    void copiesOfTextFollowTheWriting() {
        enter("(a+b)^2");
        QTest::keyClick(form->Edit1, Qt::Key_Equal);
        trigger("CopyLatexAction");
        // LaTeX takes the order and the implied products of the usual writing, while the plain
        // text below keeps the design's.
        QCOMPARE(clipboard()->text(), QString("(a+b)^{2} = a^{2}+2ab+b^{2}"));
        trigger("CopyTextAction");
        QCOMPARE(clipboard()->text(), QString("(a+b)^2 = 2*a*b+a^2+b^2"));
    }

    void stepsAndHistoryFollowTheWriting() {
        enter("(a+b)^2");
        QTest::keyClick(form->Edit1, Qt::Key_Equal);
        trigger("StepsAction");
        const TStepsWindow* steps = form->StepsWindow();
        TPictureStyle textbook;
        textbook.Textbook = true;
        // The style borrows the font of the window and must not be used once the window is gone.
        textbook.Font = &form->MathFont;
        textbook.DevicePixelRatio = steps->devicePixelRatioF();
        // The second child of the equality is the result, which is what the last step shows; the
        // copy is a tree of its own and is freed after drawing.
        PNode shown = CopyTree(form->Formula->Child[1]);
        QCOMPARE(steps->Pictures().back(), ScreenPicture(shown, textbook));
        FreeTree(shown);
        THistoryModel* history = form->History->Model;
        const QImage entry = history->Picture(history->rowCount() - 1);
        // The history draws at a ratio of 1, unlike the steps, and its entry holds the whole
        // equality.
        textbook.DevicePixelRatio = 1.0;
        QCOMPARE(entry, ScreenPicture(form->Formula, textbook));
        // Their copies are the main window's.
        steps->findChildren<QLabel*>("StepPicture").back()->actions().front()->trigger();
        QCOMPARE(copiedImage().dotsPerMeterX(), 11811);
        QVERIFY(clipboard()->hasFormat("image/svg+xml"));
        // Emptied so that the checks on the history copy cannot pass on what the steps have just
        // copied.
        QGuiApplication::clipboard()->clear();
        // The copy command of the history works on the current entry, so one has to be chosen
        // first.
        form->History->List->setCurrentIndex(history->index(history->rowCount() - 1));
        trigger("HistoryCopyImageAction");
        QCOMPARE(copiedImage().dotsPerMeterX(), 11811);
        QVERIFY(clipboard()->hasFormat("image/svg+xml"));
        form->SetTextbook(false);
        // Both views redraw as soon as the writing changes, without a new calculation.
        QCOMPARE(steps->Pictures().back().format(), QImage::Format_Mono);
        QCOMPARE(history->Picture(history->rowCount() - 1), FormulaPicture(form->Formula));
    }

    // The value under the picture follows the writing; the history keeps the
    // design's text, which it reads back.
    void valueUnderThePictureFollowsTheWriting() {
        enter("1/2+1/3");
        QTest::keyClick(form->Edit1, Qt::Key_Equal);
        QCOMPARE(form->ValueLine->text(), QString::fromUtf8("≈ 0,83333333"));
        const auto& entries = form->History->Model->History().entries();
        // The stored value keeps its decimal point although the label shows a comma.
        QCOMPARE(entries.back().Value, std::string("≈ 0.83333333"));
        form->SetTextbook(false);
        QCOMPARE(form->ValueLine->text(), QString::fromUtf8("≈ 0.83333333"));
    }

    void valuesInTheUsualWriting_data() {
        QTest::addColumn<QString>("real");
        QTest::addColumn<QString>("usual");
        QTest::newRow("fraction") << "0.83333333" << QString::fromUtf8("0,83333333");
        // Final zeros are dropped, the hyphen becomes a true minus sign and the point a comma.
        QTest::newRow("trailing zeros") << "-2.50000000" << QString::fromUtf8("−2,5");
        QTest::newRow("large") << "1.26765060E+30" << QString::fromUtf8("1,2676506·10³⁰");
        // The exponent loses its leading zero and is written in raised signs; a 3 left without
        // decimals loses its comma too.
        QTest::newRow("small") << "3.00000000E-05" << QString::fromUtf8("3·10⁻⁵");
    }
    void valuesInTheUsualWriting() {
        QFETCH(QString, real);
        QFETCH(QString, usual);
        QCOMPARE(ValueText(real.toStdString(), true), usual);
        // In the design's writing the text must come back unchanged, zeros and exponent included.
        QCOMPARE(ValueText(real.toStdString(), false), real);
    }

    void stepsBreakAgainWhenTheirWindowNarrows() {
        TCommand command;
        PNode formula = ReadFormula("(x+1)^9");
        TCalculationSteps steps;
        CalculateFormulaWithSteps(command, formula, steps);
        FreeTree(formula);
        TStepsWindow window;
        window.resize(900, 400);
        window.ShowSteps(steps, form->PictureStyle());
        // Makes sure that the result is wider than the next width, so that the narrowing really
        // calls for a new break.
        QVERIFY(window.Pictures().back().deviceIndependentSize().width() > 400);
        window.resize(400, 400);
        // The resize alone must draw the steps again; they are not handed over a second time.
        QVERIFY(window.Pictures().back().deviceIndependentSize().width() < 400);
    }
};

QTEST_MAIN(TextbookTest)
#include "textbook_test.moc"
