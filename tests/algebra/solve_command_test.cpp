// SPDX-License-Identifier: GPL-3.0-or-later
// The solving command on the formula shown: the root rewritten in place, a
// refusal that leaves it as it was, and the steps the window draws.
#include <gtest/gtest.h>

#include "algebra/solve_command.h"
#include "display/formula_text.h"
#include "reader/reader.h"
#include "tree/node_store.h"

namespace vorn {
namespace {

TEST(SolveFormula, TurnsTheRootIntoTheStatementAtTheSameAddress) {
    TCommand command;
    PNode formula = ReadFormula("x^2=4");
    PNode root = formula;
    const TSolveOutcome outcome = SolveFormula(command, formula);
    EXPECT_TRUE(outcome.Solved);
    EXPECT_EQ(outcome.Unknown, "x");
    EXPECT_EQ(formula, root);
    EXPECT_EQ(FormulaText(formula), "x^2 = 4 \xE2\x87\x94 x = -2 ou x = 2");
    FreeTree(formula);
}

// Guards the accented names: the unknown (held in the tree's Windows-1252)
// was compared with the atoms' UTF-8 texts, so é^2=4 was refused.
TEST(SolveFormula, AnAccentedUnknownIsSolvedAsAnyOther) {
    TCommand command;
    PNode formula = ReadFormula("\xE9^2-3*\xE9+2=0");
    TCalculationSteps steps;
    const TSolveOutcome outcome = SolveFormula(command, formula, "", &steps);
    EXPECT_TRUE(outcome.Solved);
    EXPECT_EQ(outcome.Unknown, "\xE9");
    EXPECT_EQ(FormulaText(formula),
              "\xC3\xA9^2-3*\xC3\xA9+2 = 0 \xE2\x87\x94 \xC3\xA9 = 1 ou \xC3\xA9 = 2");
    FreeTree(formula);
}

TEST(SolveFormula, ARefusalLeavesTheFormulaAndSaysWhy) {
    TCommand command;
    PNode formula = ReadFormula("sin(t)=1");
    const TSolveOutcome outcome = SolveFormula(command, formula, "t");
    EXPECT_FALSE(outcome.Solved);
    EXPECT_EQ(outcome.Refusal, TSolveRefusal::NotPolynomial);
    EXPECT_EQ(outcome.Message, "\xC3\x89quation non polynomiale en t.");
    EXPECT_EQ(FormulaText(formula), "sin(t) = 1");
    FreeTree(formula);
}

TEST(SolveFormula, TheAmbiguousUnknownIsNamedForTheWindow) {
    TCommand command;
    PNode formula = ReadFormula("a*t=1");
    const TSolveOutcome outcome = SolveFormula(command, formula);
    EXPECT_EQ(outcome.Refusal, TSolveRefusal::AmbiguousUnknown);
    EXPECT_EQ(outcome.Message,
              "Pr\xC3\xA9"
              "cisez l'inconnue.");
    FreeTree(formula);
}

// Guards the steps window: the free text of a statement was drawn empty.
TEST(SolveFormula, TheLastStepRebuildsTheStatementWithItsTexts) {
    TCommand command;
    PNode formula = ReadFormula("1/x=0");
    TCalculationSteps steps;
    ASSERT_TRUE(SolveFormula(command, formula, "", &steps).Solved);
    ASSERT_GE(steps.Steps.size(), 2u);
    EXPECT_EQ(steps.Steps.front().Name, FormulaStepName);
    EXPECT_EQ(steps.Steps.back().Name, RootsStepName);
    PNode last = StepTree(steps.Steps.back());
    EXPECT_EQ(FormulaText(last), FormulaText(formula));
    EXPECT_EQ(FormulaText(last), "1/x = 0 \xE2\x87\x94 aucune solution");
    FreeTree(last);
    FreeTree(formula);
}

} // namespace
} // namespace vorn
