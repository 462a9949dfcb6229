// SPDX-License-Identifier: GPL-3.0-or-later
// The help window and the About box.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "reader/reader.h"
#include "temporary_settings.h"
#include "window/about_box.h"
#include "window/french_keys.h"
#include "window/help_window.h"
#include "window/tform1.h"

using namespace vorn;

namespace {

// The top of the paragraph that holds an anchor, in document coordinates.
int anchorTop(QTextDocument* document, const QString& anchor) {
    // Qt keeps anchor names in the character format of a fragment, so each fragment of each
    // paragraph is looked at and the first match gives its paragraph.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(anchor))
                return int(document->documentLayout()->blockBoundingRect(block).top());
    // A missing anchor gives -1, which the caller's test for a positive top turns into a failure.
    return -1;
}

} // namespace

// The help tests compare the browser's plain text with what the program really offers, its reader
// messages and menu entries, so that a message or entry changed without the help fails here. The
// others open the windows as a user would, by key or button, and check how they close.
class HelpAboutTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once for the whole class; each test then makes the windows it needs.
    void initTestCase() { UseTemporarySettings(); }
    void f1OpensHelpAtMainIndex() {
        TForm1 form;
        form.show();
        form.activateWindow();
        // The key is sent only once the window is active, since Qt matches shortcuts against the
        // active window.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(form.Edit1, Qt::Key_F1);
        THelpWindow* help = form.HelpWindow();
        QVERIFY(help != nullptr);
        QVERIFY(help->isVisible());
        QScrollBar* bar = help->Browser->verticalScrollBar();
        const int top = anchorTop(help->Browser->document(), "Main_Index");
        QVERIFY(top > 0);
        // The view is moved to the end first, so that the button has to bring it back to the index
        // and cannot pass by leaving it alone.
        bar->setValue(bar->maximum());
        form.HelpButtonClick();
        // A scroll bar stops at its maximum, so the goal is the smaller of the two: with an anchor
        // at 900 and a maximum of 700, the view should rest at 700. Four pixels are allowed for
        // margins.
        QVERIFY(qAbs(bar->value() - qMin(top, bar->maximum())) <= 4);
        // F1 must not leave anything in the input line.
        QCOMPARE(form.Edit1->text(), QString());
        // With a modifier held the key still opens help.
        help->hide();
        QTest::keyClick(form.Edit1, Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(help->isVisible());
    }

    void helpExplainsEveryReaderMessageAndFunction() {
        THelpWindow help;
        const QString text = help.Browser->toPlainText();
        for (int code = 1; code <= 9; ++code) {
            const std::string message = ErrorMessage(std::int16_t(code));
            QVERIFY2(text.contains(QString::fromStdString(message)), message.c_str());
        }
        // Each name is searched with its opening parenthesis, so that a short one such as r is not
        // found in just any word with that letter.
        const char* functions[] = {"rac",  "sin",   "cos", "tan", "acos", "asin", "atan", "cosh",
                                   "sinh", "tanh",  "ln",  "log", "abs",  "rand", "sign", "max",
                                   "min",  "atan2", "mod", "r",   "PGCD", "PPCM", "rad"};
        for (const char* name : functions)
            QVERIFY2(text.contains(QString(name) + "("), name);
    }

    void helpNamesEveryMenuEntryWithItsKeys() {
        TForm1 form;
        THelpWindow help;
        const QString text = help.Browser->toPlainText();
        for (QAction* action : form.Menu->actions()) {
            // A separator has neither text nor keys to look for.
            if (action->isSeparator()) continue;
            QVERIFY2(text.contains(action->text()), qPrintable(action->text()));
            // The shortcut is turned into its French name by FrenchKeyName, so the help must use
            // that spelling of the keys.
            const QString keys = FrenchKeyName(action->shortcut());
            QVERIFY2(text.contains(keys), qPrintable(keys));
        }
        for (const char* trap : {"le point", "-2^2", "Aperçu en direct", "Zoom"})
            QVERIFY2(text.contains(QString::fromUtf8(trap), Qt::CaseInsensitive), trap);
    }

    void aboutBoxIsModalAndClosesWithOk() {
        TForm1 form;
        TAboutBox* about = form.AboutBox;
        QVERIFY(!about->isVisible());
        bool wasModal = false;
        // Armed before the click, because the click does not return while the modal box is open.
        // The timer fires inside the box's own event loop, notes that it is the active modal
        // widget and closes it with Return. Were the box not modal, the click would return first
        // and wasModal would still be false.
        QTimer::singleShot(0, about, [&] {
            wasModal = about->isVisible() && QApplication::activeModalWidget() == about;
            QTest::keyClick(about, Qt::Key_Return); // the default button is OK
        });
        form.AboutButtonClick();
        QVERIFY(wasModal);
        QCOMPARE(about->result(), int(QDialog::Accepted));
        QCOMPARE(about->windowTitle(), QString::fromUtf8("À propos"));
        const struct {
            const char* name;
            const char* text;
        } labels[] = {
            {"ProductName", "VORN"},
            {"Version", "Version 1.1"},
            {"Label1", "(Juin 1999)"},
            {"Comments", "Affichage et calcul de formules algébriques"},
            {"Licence",
             "Ce programme est un logiciel libre, sous licence GNU GPL version 3 ou "
             "ultérieure (GPL-3.0-or-later)."},
        };
        for (const auto& row : labels) {
            auto* label = about->findChild<QLabel*>(row.name);
            QCOMPARE(label->text(), QString::fromUtf8(row.text));
            // The text is black by its own palette, whatever the colours of the desktop.
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        }
        QVERIFY(about->Copyright->text().contains("Copyright"));
        QVERIFY(!about->ProgramIcon->pixmap().isNull());
        QVERIFY(about->width() >= 298 && about->height() >= 243);
    }

    void escapeClosesHelp() {
        THelpWindow help;
        help.ShowContents();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        // The key goes to the browser inside the window, so this also shows that the child does
        // not keep Escape for itself.
        QTest::keyClick(help.Browser, Qt::Key_Escape);
        QVERIFY(!help.isVisible());
    }
};

QTEST_MAIN(HelpAboutTest)
#include "help_about_test.moc"
