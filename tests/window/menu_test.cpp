// SPDX-License-Identifier: GPL-3.0-or-later
// The window's menu: its entries and shortcuts, the copies, saving the
// picture and the decimal value of an exact result.
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "box_catcher.h"
#include "exact/step_recorder.h"
#include "open_window.h"
#include "reader/reader.h"
#include "temporary_settings.h"
#include "tree/node_store.h"
#include "window/steps_window.h"
#include "window/tform1.h"

using namespace vorn;

// Drives a real main window through its menu, shortcuts and buttons, then compares what comes out
// of it: the clipboard, saved files, the steps window and the value line. Before a slot runs, init
// empties the settings and only then builds the window, since a window built earlier would start
// from settings left by another slot; cleanup destroys it. A formula goes in through enter, and
// commands run by key, by click or by the object name of their action. The results are then read
// from the public members of the window or from the clipboard.
class MenuTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;
    // Lives as long as the test object, so a file saved by one slot is still there in the next;
    // the slots therefore save under different names.
    QTemporaryDir folder;

    void enter(const QString& line) { EnterLine(*form, line); }
    // The name must be that of an existing action: findChild gives null for an unknown one, and
    // the result is used at once.
    void trigger(const char* action) { form->findChild<QAction*>(action)->trigger(); }
    // The step pictures of a formula, as a steps window of its own shows them.
    static std::vector<QImage> picturesOf(const char* text) {
        TCommand command;
        PNode formula = ReadFormula(text);
        TCalculationSteps steps;
        CalculateFormulaWithSteps(command, formula, steps);
        // The tree can go before the steps are drawn: the recorded steps do not depend on it.
        FreeTree(formula);
        TStepsWindow window;
        window.SetSteps(steps);
        return window.Pictures();
    }
    // The bytes of the picture saved in the folder under name; empty when
    // it was not saved.
    QByteArray savedAs(const char* name) {
        const QString path = folder.filePath(name);
        QFile file(path);
        // The format follows the extension of the name. The file is opened only after a successful
        // save, and the empty result of a failure makes the startsWith checks of the callers fail.
        if (!form->SavePicture(path) || !file.open(QIODevice::ReadOnly)) return {};
        return file.readAll();
    }
    // The clipboard owns this object and replaces it at the next copy, so it is asked for again
    // after each command instead of being kept.
    const QMimeData* clipboard() const { return QGuiApplication::clipboard()->mimeData(); }

  private slots:
    void init() {
        UseTemporarySettings();
        form = OpenWindow();
    }
    void cleanup() { form.reset(); }

    void menuListsEveryCommandWithItsShortcut() {
        const char* entries[] = {"Copier l'image",
                                 "Copier le texte",
                                 "Copier en LaTeX",
                                 "Copier en MathML",
                                 "Enregistrer l'image…",
                                 "Factoriser",
                                 "Résoudre",
                                 "Dériver",
                                 "Étapes du calcul",
                                 "Historique",
                                 "Effacer l'historique",
                                 "Zoom avant",
                                 "Zoom arrière",
                                 "Taille réelle",
                                 "Aperçu en direct",
                                 "Saisie souple",
                                 "Écriture usuelle",
                                 "Fond de l'image copiée",
                                 "Aide",
                                 "À propos…",
                                 "Quitter"};
        QStringList shown;
        // The entry that opens the submenu is an action as well, but it runs no command and is
        // spared the shortcut check.
        const QAction* submenu = form->findChild<QMenu*>("CopyBackgroundMenu")->menuAction();
        for (QAction* action : form->Menu->actions()) {
            if (action->isSeparator()) continue;
            shown << action->text();
            if (action != submenu)
                QVERIFY2(!action->shortcut().isEmpty(), qPrintable(action->text()));
        }
        QStringList expected;
        for (const char* entry : entries)
            expected << QString::fromUtf8(entry);
        // The lists are compared in order, so an entry added, removed, renamed or moved in the
        // menu needs the same change in the table above.
        QCOMPARE(shown, expected);
        QCOMPARE(form->MenuButton->menu(), form->Menu);
        QVERIFY(form->findChild<QAction*>("PreviewAction")->isChecked());
    }

    // A button and its menu entry are one action: the same hint, the same
    // command, the key named in the hint.
    void buttonAndMenuEntryAreOneAction() {
        auto* copy = form->findChild<QAction*>("CopyImageAction");
        QCOMPARE(form->CopyButton->defaultAction(), copy);
        QVERIFY(form->Menu->actions().contains(copy));
        QCOMPARE(form->CopyButton->toolTip(), copy->toolTip());
        QCOMPARE(copy->toolTip(), QString("Copier dans Presse-Papiers (Ctrl+Maj+C)"));
        QCOMPARE(form->AboutButton->defaultAction(), form->findChild<QAction*>("AboutAction"));
        // The calculation button is looked up among the actions of the window itself, which is
        // what lets its shortcut work wherever the focus is in the window.
        QVERIFY(form->actions().contains(form->CalcButton->defaultAction()));
    }

    // The window's shortcuts act from the entry line too.
    void shortcutsActFromTheLine() {
        form->Edit1->setFocus();
        // One step adds 25 points here: 100 becomes 125, the second key gives 150, and Ctrl+0 goes
        // back to 100.
        QTest::keyClick(form->Edit1, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(form->Zoom(), 125);
        // The keypad's "+" too, which the line would otherwise keep.
        QTest::keyClick(form->Edit1, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(form->Zoom(), 150);
        QTest::keyClick(form->Edit1, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(form->Zoom(), 100);
        // The preview starts checked, so a single toggle turns it off.
        QTest::keyClick(form->Edit1, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!form->Preview());
    }

    // Ctrl+E from the line opens the steps of the last exact calculation;
    // while open, the window follows each new one.
    void stepsWindowFollowsEachExactCalculation() {
        enter("(a+b)^2");
        QTest::mouseClick(form->CalcButton, Qt::LeftButton);
        QTest::keyClick(form->Edit1, Qt::Key_E, Qt::ControlModifier);
        TStepsWindow* steps = form->StepsWindow();
        QVERIFY(steps != nullptr);
        QVERIFY(steps->isVisible());
        // The expected pictures come from a second window that is never shown; equality covers
        // their number, their order and their pixels.
        QCOMPARE(steps->Pictures(), picturesOf("(a+b)^2"));
        enter("1/2+1/3");
        QTest::keyClick(form->Edit1, Qt::Key_Equal);
        QCOMPARE(steps->Pictures(), picturesOf("1/2+1/3"));
        // Closing must hide the window without deleting it, because the same pointer is asked for
        // its visibility after the next calculation, which must not open it again.
        steps->close();
        enter("x+x");
        QTest::keyClick(form->Edit1, Qt::Key_Equal);
        QVERIFY(!steps->isVisible());
    }

    void copiesPutTheFormulaOnTheClipboard() {
        enter("1/2+1/3");
        QTest::mouseClick(form->CalcButton, Qt::LeftButton);
        trigger("CopyTextAction");
        QCOMPARE(clipboard()->text(), QString("1/2+1/3 = 5/6"));
        QVERIFY(!clipboard()->hasImage());
        trigger("CopyImageAction");
        QCOMPARE(qvariant_cast<QImage>(clipboard()->imageData()), form->Picture());
        // The settings of the tests turn the usual writing off, and in the design's writing the
        // picture is copied without an SVG beside it.
        QVERIFY(!clipboard()->hasFormat("image/svg+xml"));
        trigger("CopyLatexAction");
        QCOMPARE(clipboard()->text(), QString("\\frac{1}{2}+\\frac{1}{3} = \\frac{5}{6}"));
        trigger("CopyMathmlAction");
        QVERIFY(
            clipboard()->text().startsWith("<math xmlns=\"http://www.w3.org/1998/Math/MathML\""));
        // The MathML is offered twice, as plain text and under its own type, with the same UTF-8
        // bytes.
        QCOMPARE(clipboard()->data("application/mathml+xml"), clipboard()->text().toUtf8());
    }

    void savesThePictureShownAsPngOrSvg() {
        enter("rac(x)/2");
        // The zoom is changed before saving, so a file written at 100 % would fail the comparison
        // of sizes below.
        form->SetZoom(200);
        const QString png = folder.filePath("formule.png");
        QVERIFY(form->SavePicture(png));
        const QImage saved(png);
        QCOMPARE(saved.size(), form->Picture().size());
        QCOMPARE(saved.dotsPerMeterX(), form->Picture().dotsPerMeterX());
        // The extension is in capitals to check that the format is chosen whatever the case.
        const QByteArray text = savedAs("formule.SVG");
        QVERIFY(text.startsWith("<?xml"));
        QVERIFY(text.contains("<svg"));
    }

    // A PDF page the size of the picture on the screen (3/4 of a point a
    // pixel, rounded up), drawn with vectors and the font, no image in it.
    void savesThePictureShownAsAVectorPdf() {
        enter("rac(x)/2");
        form->SetZoom(200);
        const QByteArray bytes = savedAs("formule.pdf");
        QVERIFY(bytes.startsWith("%PDF-"));
        // A line end may follow the end marker, hence the trim.
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        QVERIFY(!bytes.contains("/Subtype /Image"));
        // This entry is an embedded TrueType font, which shows that the text was written as text.
        QVERIFY(bytes.contains("/FontFile2"));
        const QSizeF points = QSizeF(form->Picture().deviceIndependentSize()) * 0.75;
        // The page box is searched as text, so the digits must match too: a picture 101 pixels
        // wide gives 75.75 points, rounded up to 76 and written 76.000000.
        const QByteArray mediaBox = "/MediaBox [0 0 " +
                                    QByteArray::number(std::ceil(points.width()), 'f', 6) + " " +
                                    QByteArray::number(std::ceil(points.height()), 'f', 6) + "]";
        QVERIFY2(bytes.contains(mediaBox), mediaBox.constData());
    }

    void aFileThatCannotBeWrittenIsSaidInFrench() {
        enter("x");
        BoxCatcher catcher;
        // The subfolder is never created, so the file cannot be opened for writing.
        QVERIFY(!form->SavePicture(folder.filePath("absent/formule.png")));
        QCOMPARE(catcher.boxes.size(), std::size_t{1});
        QVERIFY(catcher.boxes[0].text.startsWith(QString::fromUtf8("Impossible d'écrire")));
        QVERIFY(catcher.boxes[0].text.contains("dossier inexistant"));
    }

    // After the exact calculation the decimal value goes under the picture;
    // the picture itself shows the exact result only.
    void exactResultShowsItsDecimalValue_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("value");
        QTest::newRow("fraction") << "1/2+1/3" << QString::fromUtf8("≈ 0.83333333");
        QTest::newRow("root") << "rac(8)" << QString::fromUtf8("≈ 2.82842712");
        // An empty value means that the line stays blank: x+x has no decimal value, and the 5 of
        // the next row is already a whole number.
        QTest::newRow("names") << "x+x"
                               << "";
        QTest::newRow("integer") << "2+3"
                                 << "";
    }
    void exactResultShowsItsDecimalValue() {
        QFETCH(QString, formula);
        QFETCH(QString, value);
        enter(formula);
        QTest::mouseClick(form->CalcButton, Qt::LeftButton);
        // The root of the tree is the equality once the result has been joined to the formula.
        QCOMPARE(form->Formula->Kind, nkEqual);
        QCOMPARE(form->ValueLine->text(), value);
        // The value belongs to the previous formula and must go as soon as another one is read.
        enter("y");
        QVERIFY(form->ValueLine->text().isEmpty());
    }
};

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
