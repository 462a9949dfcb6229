// SPDX-License-Identifier: GPL-3.0-or-later
// How the window looks: the zoom, the settings it remembers, a dark theme,
// Qt's own texts in French.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QtTest>
#include <cmath>
#include <memory>

#include "box_catcher.h"
#include "temporary_settings.h"
#include "window/about_box.h"
#include "window/french_translations.h"
#include "window/help_window.h"
#include "window/message_boxes.h"
#include "window/tform1.h"

using namespace vorn;

namespace {

// Turns each stored channel value into linear light before weighting it, since the weights hold
// for light and not for encoded values. They add up to 1, so black gives 0 and white gives 1.
double luminance(const QColor& colour) {
    auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The contrast ratio of two colours, from 1 to 21.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 keeps the divisor above zero for black, and putting the larger value on top makes
    // the order of the arguments irrelevant: white on black gives 1.05 / 0.05 = 21, equal colours
    // give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Takes the colours from the widget's palette, not from drawn pixels, so the caller must name the
// two roles that the widget paints with.
double readability(const QWidget* widget, QPalette::ColorRole text, QPalette::ColorRole back) {
    return contrast(widget->palette().color(text), widget->palette().color(back));
}

QSizeF logicalSize(const QImage& image) {
    return image.deviceIndependentSize();
}

} // namespace

// QtTest runs init before and cleanup after each test slot, so each test starts with a window of
// its own. Tests that need other conditions at construction replace the form themselves.
class WindowLookTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

    void enter(const QString& line) {
        form->Edit1->setText(line);
        QTest::keyClick(form->Edit1, Qt::Key_Return);
    }

  private slots:
    void init() {
        // Has to come before the form is made: the constructor already restores the saved zoom,
        // preview and size.
        UseTemporarySettings();
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    // Each zoom lays the formula out again with a larger font: 200 % is
    // about twice 100 %, antialiased, where 100 % is black and white.
    void zoomDrawsLargerPictures() {
        enter("(x+1)/rac(y)+pi");
        const QImage normal = form->Picture();
        QCOMPARE(normal.format(), QImage::Format_Mono);
        QTest::keyClick(form->Edit1, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(form->Zoom(), 125);
        form->SetZoom(200);
        const QImage twice = form->Picture();
        QCOMPARE(twice.format(), QImage::Format_Grayscale8);
        const double wide = logicalSize(twice).width() / logicalSize(normal).width();
        const double high = logicalSize(twice).height() / logicalSize(normal).height();
        QVERIFY2(wide > 1.8 && wide < 2.2, qPrintable(QString::number(wide)));
        QVERIFY2(high > 1.7 && high < 2.6, qPrintable(QString::number(high)));
        QCOMPARE(form->Image1->size(), twice.deviceIndependentSize().toSize());
        // The steps are not of one width: 100 goes up to 125, but 200 goes down to 150.
        QTest::keyClick(form->Edit1, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(form->Zoom(), 150);
        QTest::keyClick(form->Edit1, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(form->Zoom(), 100);
        QCOMPARE(form->Picture(), normal);
        // A zoom beyond the top is brought down to 400, not ignored: ignoring it would leave the
        // 100 set just above.
        form->SetZoom(1000);
        QCOMPARE(form->Zoom(), 400);
    }

    void settingsAreReadBack() {
        form->SetZoom(250);
        form->SetPreview(false);
        form->resize(640, 300);
        form->close();
        // The new form is constructed before the assignment destroys the old one, so the settings
        // must be stored by the time close() returns; storing them in the destructor would come
        // too late.
        form = std::make_unique<TForm1>();
        QCOMPARE(form->Zoom(), 250);
        QVERIFY(!form->Preview());
        QVERIFY(!form->findChild<QAction*>("PreviewAction")->isChecked());
        QCOMPARE(form->size(), QSize(640, 300));
        QSettings stored("Vorn", "Vorn");
        QVERIFY(stored.fileName().startsWith(QDir::tempPath()));
    }

    // With a dark theme, every forced light background keeps dark text.
    void darkThemeKeepsTextsReadable() {
        const QPalette before = QApplication::palette();
        QPalette dark(QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Base, QColor(0x18, 0x18, 0x18));
        // White text exposes a widget that forces a light background but inherits its text colour:
        // white on white has a contrast of 1.
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::ButtonText, Qt::white);
        QApplication::setPalette(dark);
        // Made again so that the constructor runs under the dark palette, as at a start with a
        // dark theme.
        form = std::make_unique<TForm1>();
        QVERIFY(readability(form->Edit1, QPalette::Text, QPalette::Base) >= 4.5);
        QVERIFY(readability(form->Label1, QPalette::WindowText, QPalette::Window) >= 4.5);
        QVERIFY(readability(form->StatusLine, QPalette::WindowText, QPalette::Window) >= 4.5);
        QVERIFY(readability(form->AboutBox->Version, QPalette::WindowText, QPalette::Window) >=
                4.5);
        THelpWindow help;
        QVERIFY(readability(help.Browser, QPalette::Text, QPalette::Base) >= 4.5);
        QApplication::setPalette(before);
    }

    void qtTextsAreFrench() {
        QVERIFY(InstallFrenchTranslations(*qApp));
        QMessageBox box(QMessageBox::NoIcon, "Erreur", "", QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString("Annuler"));
        // The file dialog's types too, which Qt's own French leaves out.
        QCOMPARE(QCoreApplication::translate(
                     "QAbstractFileIconProvider", "Folder", "All other platforms"),
                 QString("Dossier"));
    }

    void aboutBoxFitsItsTexts() {
        const QFont before = QApplication::font();
        QFont large = before;
        large.setPointSize(before.pointSize() * 2);
        QApplication::setFont(large);
        TAboutBox about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        for (QLabel* label : {about.ProductName, about.Version, about.Copyright})
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        // This text can wrap, so the height it needs follows from the width the layout gave it.
        QVERIFY(about.Comments->height() >=
                about.Comments->heightForWidth(about.Comments->width()));
        QVERIFY(about.width() >= 298 && about.height() >= 243);
        QApplication::setFont(before);
    }
};

QTEST_MAIN(WindowLookTest)
#include "window_look_test.moc"
