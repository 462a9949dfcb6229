// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Étapes du calcul": one picture per step under its name, the
// copy of a step, and a refresh with a new list.
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "exact/step_recorder.h"
#include "reader/reader.h"
#include "tree/node_store.h"
#include "window/qt_canvas.h"
#include "window/steps_window.h"

using namespace vorn;

namespace {

// Calculates a formula, hands the recorded steps to a steps window and compares its labels,
// pictures and copies with that same list. The tree read from the text is freed before the steps
// are returned, so a caller has nothing to free and may keep them as long as it likes. ShowSteps
// fills the window and opens it, while SetSteps only replaces the list. The window is found to be
// right by looking up its child widgets by object name.
TCalculationSteps stepsOf(const char* text) {
    TCommand command;
    PNode formula = ReadFormula(text);
    TCalculationSteps steps;
    CalculateFormulaWithSteps(command, formula, steps);
    FreeTree(formula);
    return steps;
}

QStringList texts(const QList<QLabel*>& labels) {
    QStringList out;
    for (const QLabel* label : labels)
        out << label->text();
    return out;
}

} // namespace

class StepsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void showsEachStepAsItsPictureUnderItsName() {
        // Counted before the first tree is made, so that the last check can prove that every node
        // was freed again, including those made for drawing.
        const std::size_t live = LiveNodeCount();
        const TCalculationSteps steps = stepsOf("(a+b)^2");
        TStepsWindow window;
        window.ShowSteps(steps);
        QVERIFY(window.isVisible());
        QVERIFY(!window.isModal());
        QCOMPARE(window.windowTitle(), QString::fromUtf8("Étapes du calcul"));
        QStringList names;
        for (const TCalculationStep& s : steps.Steps)
            names << QString::fromStdString(s.Name);
        QCOMPARE(texts(window.findChildren<QLabel*>("StepName")), names);
        QCOMPARE(window.findChildren<QLabel*>("StepPicture").size(), names.size());
        // The picture of the last step is the result as the main picture draws it.
        PNode result = StepTree(steps.Steps.back());
        // Drawn at the pixel ratio of the window, without which the two images would differ in
        // size on a dense screen.
        const QImage expected = FormulaPicture(result, window.devicePixelRatioF());
        FreeTree(result);
        QCOMPARE(window.Pictures().back(), expected);
        QCOMPARE(LiveNodeCount(), live);
    }

    void aLongListScrolls() {
        TStepsWindow window;
        // Made too low on purpose: the bar has a range above zero only when the list is taller
        // than the area.
        window.resize(400, 150);
        window.ShowSteps(stepsOf("(x+1)^3"));
        QVERIFY(window.Area->verticalScrollBar()->maximum() > 0);
    }

    void copyPutsTheStepPictureAndItsText() {
        const TCalculationSteps steps = stepsOf("1/x+1/y");
        TStepsWindow window;
        window.ShowSteps(steps);
        // The second step, not the first, so a copy that took the wrong step would be noticed.
        QLabel* second = window.findChildren<QLabel*>("StepPicture").at(1);
        QCOMPARE(second->contextMenuPolicy(), Qt::ActionsContextMenu);
        auto* copy = second->findChild<QAction*>("CopyStepAction");
        QVERIFY(copy != nullptr);
        QCOMPARE(copy->text(), QString::fromUtf8("Copier l'image"));
        copy->trigger();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->hasImage());
        QCOMPARE(qvariant_cast<QImage>(data->imageData()), window.Pictures().at(1));
        QCOMPARE(data->text(), QString::fromStdString(steps.Steps.at(1).Text));
    }

    void aRefreshReplacesTheListAndSaysWhatWasLeftOut() {
        TCommand command;
        TStepsWindow window;
        window.ShowSteps(stepsOf("(a+b)^2"));
        PNode formula = ReadFormula("rac(12)+rac(27)+rac(48)");
        TCalculationSteps steps;
        // The limit keeps three steps; the calculation has four, and the one left out is counted
        // in the note.
        CalculateFormulaWithSteps(command, formula, steps, {.Steps = 3});
        FreeTree(formula);
        window.SetSteps(steps);
        // The labels of the first list must be gone already: one merely waiting for a later
        // deletion would still be found and counted.
        QCOMPARE(window.findChildren<QLabel*>("StepPicture").size(), 3);
        QCOMPARE(window.Pictures().size(), std::size_t(3));
        QCOMPARE(texts(window.findChildren<QLabel*>("StepsNote")),
                 QStringList{QString::fromUtf8("… 1 étape de plus")});
    }
};

QTEST_MAIN(StepsWindowTest)
#include "steps_window_test.moc"
