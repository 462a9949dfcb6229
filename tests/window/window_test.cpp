// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: reading a line, the picture, the clipboard, the keys and
// the box of an abandoned command.
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <stdexcept>

#include "box_catcher.h"
#include "display/formula_picture.h"
#include "reader/reader.h"
#include "temporary_settings.h"
#include "tree/node_store.h"
#include "tree/tree_format.h"
#include "tree/work_limit.h"
#include "window/message_boxes.h"
#include "window/qt_canvas.h"
#include "window/tform1.h"

using namespace vorn;

namespace {

// A window whose two calculations only count their calls.
class CountingForm : public TForm1 {
  public:
    int exact = 0;
    int approximate = 0;
    // The overrides replace the real calculations, so a test can see which command a key or a
    // shortcut reached while the formula stays as it was.
    void CalcButtonClick() override { ++exact; }
    void EnvButtonClick() override { ++approximate; }
};

// Counts the presses of one key that reach a control.
class KeySpy : public QObject {
  public:
    explicit KeySpy(int key) : key(key) {}
    int presses = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        // The type is tested first because the cast to QKeyEvent is valid only for key events. The
        // modifiers are not compared, so a key counts with Ctrl or Shift as well as alone.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key)
            ++presses;
        // False lets the event go on to the control, so the watched key still types its character;
        // true would swallow it.
        return false;
    }

  private:
    int key;
};

// Converts device pixels to logical units, so that pictures can be compared with the whole-number
// widths and heights of the nodes whatever the screen's scale.
QSize logicalSize(const QImage& image) {
    return image.deviceIndependentSize().toSize();
}

} // namespace

// Each test drives a real window through its keys and buttons, then looks at the public results:
// the formula's tree, the picture, the entry line and the clipboard. A slot ending in _data fills
// a table, and QtTest runs the slot of the same name once for each row, with init and cleanup
// around each run.
class WindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

    // Waits for the window to be active and not just visible, because a widget reports keyboard
    // focus only in the active window and the tests of keys and focus depend on it. It takes a
    // reference so that a test can also show a form that it made itself.
    void show(TForm1& window) {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    // The text is set in one go and only Return is sent as a key, so a character such as "="
    // inside the line would not set off its command.
    void enter(const QString& line) {
        form->Edit1->setText(line);
        QTest::keyClick(form->Edit1, Qt::Key_Return);
    }

  private slots:
    void init() {
        UseTemporarySettings();
        form = std::make_unique<TForm1>();
        show(*form);
    }
    void cleanup() { form.reset(); }

    void unreadableLineShowsReaderBoxAndKeepsFormula_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty line") << ""
                                    << "Expression attendue.";
        QTest::newRow("open parenthesis") << "(1"
                                          << "Erreur de parenthèse.";
        QTest::newRow("number then name") << "2x"
                                          << "Opération attendue.";
    }
    void unreadableLineShowsReaderBoxAndKeepsFormula() {
        QFETCH(QString, line);
        QFETCH(QString, message);
        form->SetRelaxed(false); // the design's reading
        enter("1+2");
        // The root's address is kept as well as the picture, to show later that the refused line
        // left the same node in place and not merely an equal copy.
        const PNode shown = form->Formula;
        const QImage picture = form->Picture();
        // Must exist before the bad line is entered, since the box opens while the Return key is
        // being handled.
        BoxCatcher catcher;
        enter(line);
        QCOMPARE(catcher.boxes.size(), std::size_t{1});
        const SeenBox& box = catcher.boxes[0];
        QCOMPARE(box.title, QString("Erreur"));
        // The message, then on a line of its own a hint.
        QVERIFY2(box.text.startsWith(message + "\n"), qPrintable(box.text));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(form->Formula, shown);
        QCOMPARE(TreeLine(form->Formula), std::string("+(1, 2)"));
        QCOMPARE(form->Picture(), picture);
        // The refused text stays in the line, where the user can correct it.
        QCOMPARE(form->Edit1->text(), line);
    }

    // The trees are written operator first with the operands in parentheses, so "a/b" reads as
    // "/(a, b)".
    void enterShowsPictureWithMargins_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("tree");
        QTest::newRow("sum") << "1+2"
                             << "+(1, 2)";
        QTest::newRow("fraction") << "a/b"
                                  << "/(a, b)";
    }
    void enterShowsPictureWithMargins() {
        QFETCH(QString, line);
        QFETCH(QString, tree);
        enter(line);
        QVERIFY(form->Formula != nullptr);
        QCOMPARE(QString::fromStdString(TreeLine(form->Formula)), tree);
        const PNode root = form->Formula;
        // The root's Width, Ascent and Descent describe the whole formula, with its height split
        // at the baseline. The picture adds 10 units in each direction for the margins: a root 30
        // wide, 12 above and 4 below gives 40 by 26.
        QCOMPARE(logicalSize(form->Picture()),
                 QSize(root->Width + 10, root->Ascent + root->Descent + 10));
        QCOMPARE(form->Picture().devicePixelRatio(), form->Image1->devicePixelRatioF());
        // Both sides are brought to one format because QImage's comparison also looks at the
        // format, and a pixmap may come back in another one than the picture it was made from.
        QCOMPARE(form->Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 form->Picture().convertToFormat(QImage::Format_RGB32));
        QCOMPARE(form->Edit1->text(), line);
    }

    void fractionIsBuiltUp() {
        enter("a+b");
        const QSize sum = logicalSize(form->Picture());
        enter("a/b");
        const QSize fraction = logicalSize(form->Picture());
        // A stacked fraction is taller than a sum on one line, but narrower, as its operands share
        // the same columns. Drawn on one line, "a/b" would fail the first check.
        QVERIFY(fraction.height() > sum.height());
        QVERIFY(fraction.width() < sum.width());
    }

    // The picture is drawn with the units its layout measured: the same as
    // one canvas that lays it out and draws it (a fresh canvas drew the
    // fraction bars and the terms of "1/2+1/3 = 5/6" with none).
    void pictureIsDrawnWithTheUnitsOfItsLayout() {
        enter("1/2+1/3");
        QTest::mouseClick(form->CalcButton, Qt::LeftButton);
        // One pixel is enough here: this canvas only measures, and the size it finds decides how
        // large the real image must be.
        QImage scratch(1, 1, QImage::Format_RGB32);
        TQtCanvas measure(scratch);
        TPictureSize size;
        QVERIFY(LayoutPicture(measure, form->Formula, size));
        QImage image(size.Width, size.Height, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so the background has to be filled before anything
        // is drawn or compared.
        image.fill(Qt::white);
        {
            // The painter lives in a block of its own so that it has finished with the image
            // before the image is read below.
            QPainter painter(&image);
            TQtCanvas canvas(image);
            canvas.SetPainter(&painter);
            QVERIFY(LayoutPicture(canvas, form->Formula, size));
            DrawPicture(canvas, form->Formula);
        }
        // At 100 % the window's picture is black and white, so the reference is cut to two levels
        // by threshold; both then go to RGB32 to be compared colour by colour.
        const QImage shown = form->Picture().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown,
                 image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither)
                     .convertToFormat(QImage::Format_RGB32));
    }

    void copyBeforeAnyFormulaLeavesClipboard() {
        QClipboard* clipboard = QGuiApplication::clipboard();
        // Known text is put there first, so that a copy without a formula shows itself either by
        // replacing it or by emptying the clipboard.
        clipboard->setText("avant");
        QTest::mouseClick(form->CopyButton, Qt::LeftButton);
        QCOMPARE(clipboard->text(), QString("avant"));
        QVERIFY(clipboard->image().isNull());
    }

    void copyPutsPictureAndFormulaText() {
        enter("1/2+1/3");
        QTest::mouseClick(form->CalcButton, Qt::LeftButton);
        QTest::mouseClick(form->CopyButton, Qt::LeftButton);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->hasImage());
        // One copy carries both forms, so a program that takes pictures and one that takes text
        // can each paste it.
        QCOMPARE(qvariant_cast<QImage>(data->imageData()), form->Picture());
        QCOMPARE(data->text(), QString("1/2+1/3 = 5/6"));
    }

    void insertSelectsWholeLineWhereverFocusIs_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("entry line") << "Edit1" << int(Qt::NoModifier);
        QTest::newRow("a button") << "CalcButton" << int(Qt::NoModifier);
        QTest::newRow("the window") << "Form1" << int(Qt::NoModifier);
        // Shift+Insert selects too: the line's own paste never sees the key.
        QTest::newRow("Shift in the entry line") << "Edit1" << int(Qt::ShiftModifier);
        QTest::newRow("keypad") << "Edit1" << int(Qt::KeypadModifier);
    }
    void insertSelectsWholeLineWhereverFocusIs() {
        QFETCH(QString, focus);
        QFETCH(int, modifiers);
        // Were Shift+Insert to paste, this word would end up in the line and the check of the
        // selected text would fail.
        QGuiApplication::clipboard()->setText("collé");
        form->Edit1->setText("a+b*c");
        form->Edit1->setCursorPosition(2);
        // findChild searches the children and not the object itself, so the window needs a case of
        // its own.
        auto* target = focus == "Form1" ? form.get() : form->findChild<QWidget*>(focus);
        QVERIFY(target != nullptr);
        target->setFocus();
        // The key goes to the widget that holds the focus, as from a real keyboard; the form takes
        // it when no widget does.
        QTest::keyClick(form->focusWidget() ? form->focusWidget() : form.get(),
                        Qt::Key_Insert,
                        Qt::KeyboardModifiers(modifiers));
        QVERIFY(form->Edit1->hasFocus());
        QCOMPARE(form->Edit1->selectedText(), QString("a+b*c"));
    }

    void altEPutsFocusInEntryLine() {
        // The focus is first moved away from the entry line, otherwise the check could pass
        // without the key doing anything.
        form->HelpButton->setFocus();
        QTest::keyClick(form.get(), Qt::Key_E, Qt::AltModifier);
        QVERIFY(form->Edit1->hasFocus());
    }

    void resizeWithoutFormulaDrawsNothing() {
        form->resize(700, 300);
        QVERIFY(form->Picture().isNull());
        QVERIFY(form->Image1->pixmap().isNull());
    }

    void resizeRebuildsSamePicture() {
        enter("rac(x)/2");
        const QImage before = form->Picture();
        form->resize(700, 300);
        QCOMPARE(form->Picture(), before);
        const QRect area = form->PictureArea->geometry();
        QCOMPARE(area.topLeft(), QPoint(0, form->Panel1->height()));
        QCOMPARE(area.width(), 700);
        // QRect's bottom() is the last row inside the rectangle, so adding 1 gives the first row
        // below it. The picture area, the status line and the window's edge at 300 must meet
        // without a gap or an overlap.
        QCOMPARE(area.bottom() + 1, form->StatusLine->geometry().top());
        QCOMPARE(form->StatusLine->geometry().bottom() + 1, 300);
        QCOMPARE(form->Panel1->width(), 700);
        QCOMPARE(form->Edit1->geometry().right(), 700 - 6); // the line stretches
    }

    // The columns exact and approximate hold the calls expected from one press, and typed holds
    // what the press adds to the line, empty if nothing.
    void equalKeyReachesItsCommandAndStillTypes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("exact");
        QTest::addColumn<int>("approximate");
        QTest::addColumn<QString>("typed");
        QTest::newRow("=") << int(Qt::Key_Equal) << int(Qt::NoModifier) << 1 << 0 << "=";
        // Only the key that types "=" calculates: with Shift it types "+" on
        // most layouts, and on some it is itself Shift and a key.
        QTest::newRow("Shift gives +")
            << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << 0 << 0 << "+";
        QTest::newRow("= typed with Shift")
            << int(Qt::Key_Equal) << int(Qt::ShiftModifier) << 1 << 0 << "=";
        QTest::newRow("Ctrl") << int(Qt::Key_Equal) << int(Qt::ControlModifier) << 0 << 1 << "";
        QTest::newRow("keypad +") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << 0 << 0 << "+";
    }
    void equalKeyReachesItsCommandAndStillTypes() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, exact);
        QFETCH(int, approximate);
        QFETCH(QString, typed);
        form.reset();
        // The form owns the window from the next line on; this pointer only keeps the derived type
        // at hand to read the counters and stays valid until cleanup.
        auto* counting = new CountingForm;
        form.reset(counting);
        show(*form);
        KeySpy spy(key);
        form->Edit1->installEventFilter(&spy);
        // setText leaves the cursor at the end, so a typed "=" gives "x=".
        form->Edit1->setText("x");
        form->Edit1->setFocus();
        QTest::keyClick(form->Edit1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(counting->exact, exact);
        QCOMPARE(counting->approximate, approximate);
        // A key that types a character reaches the line; Ctrl and "=" types
        // nothing and is the approximate calculation's shortcut alone.
        QCOMPARE(spy.presses, typed.isEmpty() ? 0 : 1);
        QCOMPARE(form->Edit1->text(), "x" + typed);
        // From a button too: the key acts wherever the focus is (there, the
        // key "=" itself, without Shift).
        if (modifiers == Qt::ShiftModifier) return;
        form->EnvButton->setFocus();
        QTest::keyClick(form->EnvButton, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The counters are not reset between the two presses, hence the doubling: "=" goes from 1
        // to 2 exact calls, while the keypad "+" stays at 0.
        QCOMPARE(counting->exact, 2 * exact);
        QCOMPARE(counting->approximate, 2 * approximate);
    }

    void equalKeysRunTheCalculations() {
        enter("1+2");
        const PNode root = form->Formula;
        QTest::keyClick(form->Edit1, Qt::Key_Equal);
        // The root keeps its address while its content changes from the sum to the equality, so
        // the calculation rewrites that node in place. Code that holds the root's pointer then
        // sees the result.
        QCOMPARE(form->Formula, root);
        QCOMPARE(TreeLine(form->Formula), std::string("=(+(1, 2), 3)"));
        QCOMPARE(form->Edit1->text(), QString("1+2="));
        enter("pi");
        QTest::keyClick(form->Edit1, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(form->Formula->Kind, nkApprox);
        QCOMPARE(TreeLine(form->Formula), std::string("~(pi, 3.14159265)"));
    }

    void upAndDownWalkFormulasRead() {
        enter("1+2");
        enter("a/b");
        {
            BoxCatcher catcher;
            enter("(");
        }
        form->Edit1->setText("brouillon");
        // The refused "(" is not remembered, so the first Up gives "a/b". Up stops at the oldest
        // formula, and Down past the newest brings back the unread draft and stays there.
        const struct {
            Qt::Key key;
            const char* shown;
        } walk[] = {
            {Qt::Key_Up, "a/b"},
            {Qt::Key_Up, "1+2"},
            {Qt::Key_Up, "1+2"},
            {Qt::Key_Down, "a/b"},
            {Qt::Key_Down, "brouillon"},
            {Qt::Key_Down, "brouillon"},
        };
        for (const auto& step : walk) {
            QTest::keyClick(form->Edit1, step.key);
            QCOMPARE(form->Edit1->text(), QString(step.shown));
        }
    }

    void destroyingWindowFreesEveryNode() {
        // The window made by init goes first, so that the count taken next holds none of its nodes
        // and can be compared with the count after the second window is gone.
        form.reset();
        const std::size_t before = LiveNodeCount();
        form = std::make_unique<TForm1>();
        enter("1+2");
        enter("x^2/(x+1)");
        QTest::mouseClick(form->CalcButton, Qt::LeftButton);
        enter("pi");
        QTest::mouseClick(form->EnvButton, Qt::LeftButton);
        form.reset();
        QCOMPARE(LiveNodeCount(), before);
    }

    void abandonedCommandShowsVornBoxAndWindowStaysUsable() {
        enter("a+b");
        // A formula whose record is no longer live fails the store's check
        // when the next formula replaces it.
        form->Formula->Child[0]->NodeMagic = 0;
        {
            BoxCatcher catcher;
            // The failure comes from letting go of the damaged "a+b", not from reading "1+2",
            // which is a valid line.
            enter("1+2");
            QCOMPARE(catcher.boxes.size(), std::size_t{1});
            QCOMPARE(catcher.boxes[0].title, QString("Vorn"));
            QCOMPARE(catcher.boxes[0].text, QString("Erreur pointeur."));
            // Unlike the reader's box, which is titled "Erreur" and has no icon, the box of an
            // abandoned command bears the program's name and the critical icon.
            QCOMPARE(catcher.boxes[0].icon, QMessageBox::Critical);
            QCOMPARE(catcher.boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
        enter("c/d");
        QCOMPARE(TreeLine(form->Formula), std::string("/(c, d)"));
    }

    void escapedErrorTextEndsWithPeriod() {
        // Running out of memory and passing the work limit have fixed texts; the last row shows
        // another exception giving its own message with a period added, "Division" becoming
        // "Division.". Exception pointers let one table hold the three types.
        const struct {
            std::exception_ptr error;
            const char* text;
        } rows[] = {
            {std::make_exception_ptr(std::bad_alloc()), "Plus de mémoire."},
            {std::make_exception_ptr(WorkLimitError()), "Calcul trop long."},
            {std::make_exception_ptr(std::runtime_error("Division")), "Division."},
        };
        for (const auto& row : rows)
            QCOMPARE(QString::fromStdString(CommandErrorText(row.error)), QString(row.text));
    }

    void buttonsCarryTheirHints() {
        const struct {
            const char* name;
            const char* hint;
        } buttons[] = {{"InsButton", "Éditer une formule (Inser)"},
                       {"CopyButton", "Copier dans Presse-Papiers (Ctrl+Maj+C)"},
                       {"CalcButton", "Calcul exact (=)"},
                       {"EnvButton", "Calcul approché (Ctrl+=)"},
                       {"HelpButton", "Aide (F1)"},
                       {"AboutButton", "À propos… (Ctrl+I)"},
                       {"ExitButton", "Quitter (Ctrl+Q)"},
                       {"MenuButton", "Menu"}};
        // The buttons are found by object name, so renaming one in the form fails here. The null
        // check stops the test before the pointer is used and prints the name that was not found.
        for (const auto& row : buttons) {
            auto* button = form->findChild<QToolButton*>(row.name);
            QVERIFY2(button != nullptr, row.name);
            QCOMPARE(button->toolTip(), QString::fromUtf8(row.hint));
            // The hint is also the accessible name, which is what a screen reader can announce for
            // a button.
            QCOMPARE(button->accessibleName(), QString::fromUtf8(row.hint));
            QVERIFY(button->autoRaise());
            QVERIFY(!button->icon().isNull());
        }
        QCOMPARE(form->windowTitle(), QString("Vorn"));
    }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
