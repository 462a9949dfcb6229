// SPDX-License-Identifier: GPL-3.0-or-later
// The algebra commands of the main window: Factoriser, Résoudre and Dériver,
// each on the formula shown as Calcul exact is, with its steps; Résoudre and
// Dériver in an unknown chosen once for each formula.
#include <QInputDialog>
#include <QLabel>

#include "algebra/derive_formula.h"
#include "algebra/factor_formula.h"
#include "algebra/solve_command.h"
#include "algebra/unknown.h"
#include "tree/ansi.h"
#include "window/steps_window.h"
#include "window/tform1.h"

namespace vorn {
namespace {

// The names of the formula that can be its unknown, in reading order.
void collectNames(const TNode* node, QStringList& names) {
    if (!node) return;
    if (node->Kind == nkName) {
        const QString name = QString::fromStdString(AnsiToUtf8(node->Text.str()));
        if (IsUnknownName(name.toStdString()) && !names.contains(name)) names << name;
        return;
    }
    for (int k = 0; k < node->Count; ++k)
        collectNames(node->Child[k], names);
}

QString sentence(std::string_view text) {
    QString said = QString::fromUtf8(text.data(), qsizetype(text.size()));
    if (!said.isEmpty()) said[0] = said[0].toUpper();
    return said;
}

} // namespace

QString TForm1::ChooseUnknown(const QStringList& names, const QString& proposed) {
    bool chosen = false;
    const QString name =
        QInputDialog::getItem(this, "Inconnue", "Résoudre ou dériver en :", names,
                              std::max<qsizetype>(0, names.indexOf(proposed)), false, &chosen);
    return chosen ? name : QString();
}

// The unknown for the formula shown: the one chosen for it before; with
// several names, the one chosen now; else the algebra's own choice ("").
bool TForm1::unknownFor(std::string& unknown) {
    unknown.clear();
    QStringList names;
    collectNames(Formula, names);
    if (names.size() < 2) return true;
    const QString line = QString::fromStdString(shownLine);
    if (!chosenUnknowns.contains(line)) {
        std::string proposed;
        vorn::ChooseUnknown(Formula, "", proposed);
        const QString name = ChooseUnknown(names, QString::fromStdString(proposed));
        if (name.isEmpty()) return false;
        chosenUnknowns.insert(line, name);
    }
    unknown = chosenUnknowns.value(line).toStdString();
    return true;
}

// Runs an algebra command on the formula shown, then says its message, or
// what the calculations say when it has none.
void TForm1::runAlgebra(
    const char* action,
    const std::function<TAlgebraRun(TCommand&, PNode, TCalculationSteps&)>& command) {
    if (!Formula) return say(NoFormula);
    TCalculationSteps steps;
    std::string message;
    const TOutcome outcome = runCalculation(
        [&](TCommand& c, PNode formula) {
            const TAlgebraRun run = command(c, formula, steps);
            message = run.Message;
            return run.Changed;
        },
        algebraAbandonedOn[action]);
    if (outcome == TOutcome::Abandoned) return;
    if (outcome == TOutcome::Changed) {
        showValue();
        recordShown(action);
        lastSteps = std::move(steps);
        refreshSteps();
    }
    say(message.empty() ? calculatedNote() : sentence(message));
}

void TForm1::FactorClick() {
    runAlgebra(
        "FactorAction",
        [](TCommand& command, PNode formula, TCalculationSteps& steps) -> TAlgebraRun {
            switch (FactorFormula(command, formula, &steps)) {
            case TFactorOutcome::Done:
                return {true, ""};
            case TFactorOutcome::TooLarge:
                return {true, std::string(CoefficientsTooLargeMessage)};
            case TFactorOutcome::Unchanged:
                break;
            }
            return {false, "La formule affichée est une égalité : elle n'est pas factorisée."};
        });
}

void TForm1::SolveClick() {
    std::string unknown;
    if (Formula && !unknownFor(unknown)) return say("Résolution annulée.");
    runAlgebra("SolveAction",
               [&](TCommand& command, PNode formula, TCalculationSteps& steps) -> TAlgebraRun {
                   const TSolveOutcome outcome = SolveFormula(command, formula, unknown, &steps);
                   return {outcome.Solved, outcome.Message};
               });
}

void TForm1::DeriveClick() {
    std::string unknown;
    if (Formula && !unknownFor(unknown)) return say("Dérivation annulée.");
    runAlgebra("DeriveAction",
               [&](TCommand& command, PNode formula, TCalculationSteps& steps) -> TAlgebraRun {
                   const TDerivation derivation = DeriveFormula(command, formula, unknown, &steps);
                   return {derivation.Done, derivation.Message};
               });
}

} // namespace vorn
