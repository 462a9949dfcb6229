// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of the exact calculation: what a student reads, and that
// recording them changes nothing of the calculation.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "display/formula_text.h"
#include "exact/exact_calculation.h"
#include "exact/exact_command.h"
#include "exact/step_recorder.h"
#include "exact/step_shape.h"
#include "reader/reader.h"
#include "tests/support/random_formulas.h"
#include "tests/support/value_oracle.h"
#include "tree/command.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"
#include "tree/tree_format.h"

namespace vorn {
namespace {

// "Name : text" lines, the formula first.
std::string lines(const TCalculationSteps& steps) {
    std::string out;
    for (const TCalculationStep& s : steps.Steps)
        out += s.Name + " : " + s.Text + "\n";
    return out;
}

TCalculationSteps stepsOf(const std::string& text, TStepLimits limits = {}) {
    TCommand command;
    PNode formula = ReadFormula(text);
    EXPECT_NE(formula, nullptr) << text;
    TCalculationSteps steps;
    if (formula == nullptr) return steps;
    EXPECT_TRUE(CalculateFormulaWithSteps(command, formula, steps, limits));
    EXPECT_EQ(steps.Steps.back().Text, FormulaText(formula->Child[1])) << text;
    FreeTree(formula);
    return steps;
}

struct StepsCase {
    const char* formula;
    const char* steps;
    friend void PrintTo(const StepsCase& c, std::ostream* os) { *os << c.formula; }
};

class CalculationStepsTest : public ::testing::TestWithParam<StepsCase> {};

// Every step reads back as the tree it shows, has the formula's value (the
// error step excepted), and shows something new: neither the text of the step
// before it nor its terms in another order, the result excepted.
// Steps with integers past the reader's limit, ERREUR or more than 255
// characters, which random formulas make, do not read back: readBack false.
void expectSoundSteps(const std::string& text, const TCalculationSteps& steps,
                      bool readBack = true) {
    PNode formula = ReadFormula(text);
    ASSERT_NE(formula, nullptr) << text;
    TCommand command;
    std::uint64_t previousShape = 0;
    for (std::size_t k = 0; k < steps.Steps.size(); ++k) {
        const TCalculationStep& step = steps.Steps[k];
        PNode tree = StepTree(step);
        PNode read = readBack ? ReadFormula(step.Text) : nullptr;
        EXPECT_TRUE(!readBack || read != nullptr) << text << " : " << step.Text;
        if (read != nullptr) {
            EXPECT_EQ(FormulaText(read), step.Text) << text;
        }
        if (tree->Kind != nkError) {
            EXPECT_EQ(testing::LostValue(formula, tree), "") << text << " : " << step.Text;
        }
        const std::uint64_t shape = OrderFreeShape(command, tree);
        if (k > 0 && k + 1 < steps.Steps.size()) {
            EXPECT_NE(shape, previousShape) << text << " : " << step.Text;
        }
        if (k > 0) {
            EXPECT_NE(step.Text, steps.Steps[k - 1].Text) << text;
        }
        previousShape = shape;
        if (read != nullptr) FreeTree(read);
        FreeTree(tree);
    }
    FreeTree(formula);
}

TEST_P(CalculationStepsTest, ReadAsAStudentWouldWriteThem) {
    const TCalculationSteps steps = stepsOf(GetParam().formula);
    EXPECT_EQ(lines(steps), GetParam().steps);
    expectSoundSteps(GetParam().formula, steps);
}

const StepsCase table[] = {
    // The fractions over their common denominator, then added; the sort that
    // only swapped them is not shown.
    {"1/2+1/3",
     "Formule : 1/2+1/3\n"
     "Réduction au même dénominateur : 3/6+2/6\n"
     "Fractions additionnées : 5/6\n"},
    {"2/3-1/4+1/6",
     "Formule : 2/3-1/4+1/6\n"
     "Réduction au même dénominateur : 8/12-3/12+2/12\n"
     "Fractions additionnées : 7/12\n"},
    {"x+1/2",
     "Formule : x+1/2\n"
     "Réduction au même dénominateur : 2*x/2+1/2\n"
     "Fractions additionnées : (2*x+1)/2\n"},
    // The identity of the square; the result, in its own order, ends the list.
    {"(a+b)^2", "Formule : (a+b)^2\nIdentité remarquable : 2*a*b+a^2+b^2\n"},
    {"(a-b)^2", "Formule : (a-b)^2\nIdentité remarquable : a^2-2*a*b+b^2\n"},
    {"(2*x+1)^2",
     "Formule : (2*x+1)^2\n"
     "Identité remarquable : (2*x)^2+2*(2*x)*1+1^2\n"
     "Termes semblables réduits : 4*x^2+4*x+1\n"},
    // A higher power two factors at a time; no (-1)+x on the way.
    {"(a+b)^3",
     "Formule : (a+b)^3\n"
     "Puissance écrite en produit : (a+b)^2*(a+b)\n"
     "Identité remarquable : (2*a*b+a^2+b^2)*(a+b)\n"
     "Produits développés : 3*a^2*b+3*a*b^2+a^3+b^3\n"},
    {"(x+1)^3/(x-1)",
     "Formule : (x+1)^3/(x-1)\n"
     "Puissance écrite en produit : (x+1)^2*(x+1)/(x-1)\n"
     "Identité remarquable : (x^2+2*x+1)*(x+1)/(x-1)\n"
     "Produits développés : (x^3+3*x^2+3*x+1)/(x-1)\n"},
    {"(a+b)^2+(a-b)^2",
     "Formule : (a+b)^2+(a-b)^2\n"
     "Identité remarquable : a^2+2*a*b+b^2+(a-b)^2\n"
     "Identité remarquable : a^2+2*a*b+b^2+(a^2-2*a*b+b^2)\n"
     "Termes semblables réduits : 2*a^2+2*b^2\n"},
    // A sum of three terms squared: the passes' own product.
    {"(a+b+c)^2",
     "Formule : (a+b+c)^2\n"
     "Puissances écrites en produits : (a+b+c)*(a+b+c)\n"
     "Produits développés : a*a+a*b+a*c+b*a+b*b+b*c+c*a+c*b+c*c\n"
     "Termes semblables réduits : 2*a*b+2*a*c+a^2+2*b*c+b^2+c^2\n"},
    // The integers merged: x-1, never (-1)+x.
    {"(2+x-3)*y",
     "Formule : (2+x-3)*y\n"
     "Nombres regroupés : y*(x-1)\n"
     "Produits développés : x*y-y\n"},
    {"rac(12)+rac(27)",
     "Formule : rac(12)+rac(27)\n"
     "Facteur carré mis en évidence : rac(4*3)+rac(9*3)\n"
     "Racines simplifiées : 2*rac(3)+3*rac(3)\n"
     "Termes semblables réduits : 5*rac(3)\n"},
    {"(2*x+1)*(x-3)",
     "Formule : (2*x+1)*(x-3)\n"
     "Produits développés : 2*x*x+x-6*x-3\n"
     "Termes semblables réduits : 2*x^2-5*x-3\n"},
    // The result only reorders the formula: it is still the last step.
    {"1/(1+rac(2))", "Formule : 1/(1+rac(2))\nTermes rangés : 1/(rac(2)+1)\n"},
    {"b*a", "Formule : b*a\nFacteurs rangés : a*b\n"},
    // Each operation on numbers, when there are at most three.
    {"2-5*3+1",
     "Formule : 2-5*3+1\n"
     "Calcul sur les nombres : 2-15+1\n"
     "Calcul sur les nombres : (-13)+1\n"
     "Calcul sur les nombres : (-12)\n"},
    {"1+2+3+4*5", "Formule : 1+2+3+4*5\nCalcul sur les nombres : 26\n"},
    // The product leaves the integers, and the errors cancel as like terms:
    // the steps stop before the clean value that the calculation refuses.
    {"1+y/9/e*y*-3.14159/3.14159*2/a+a",
     "Formule : 1+y/9/e*y*(-3.14159000)/3.14159000*2/a+a\n"
     "Écriture en sommes et produits : 1+2*ERREUR*y*y/(ERREUR*e*a)+a\n"
     "Termes semblables réduits : 2*ERREUR*y^2/(9*ERREUR*a*e)+a+1\n"
     "Puissances écrites en produits : 2*ERREUR*y*y/(9*ERREUR*a*e)+a+1\n"
     "Erreur de calcul (un nombre dépasse la limite des entiers) : ERREUR\n"},
    {"1/0", "Formule : 1/0\nErreur de calcul (division par zéro) : ERREUR\n"},
    // The folding that makes the error leaf tells no change: the step shows
    // the tree as it left it, not a clean 0 that the calculation refuses.
    {"pi/(x^0/0^5)", "Formule : pi/(x^0/0^5)\nCalcul sur les nombres : pi/ERREUR\n"},
    {"0/(a-a)", "Formule : 0/(a-a)\nErreur de calcul (division par zéro) : ERREUR\n"},
    {"1/x+1/y", "Formule : 1/x+1/y\nRéduction au même dénominateur : (x+y)/(x*y)\n"},
    {"sin(pi/6)", "Formule : sin(pi/6)\nCalcul sur les nombres : 1/2\n"},
    {"360", "Formule : 360\nDécomposition en facteurs premiers : 2^3*(3^2*5)\n"},
    {"7", "Formule : 7\n"},
    // Passes run (a-b becomes a+b*(-1) and back) but nothing shows.
    {"a-b", "Formule : a-b\n"},
    // No sum of (-1)*c/d on the way: a negative coefficient reads as a difference.
    {"x-c/d", "Formule : x-c/d\nRéduction au même dénominateur : (d*x-c)/d\n"},
    // No power ^(-1) on the way, though the exponent 3*(-1/3) folds late.
    {"(1/a+1)/(x^3)^(1/3)",
     "Formule : (1/a+1)/(x^3)^(1/3)\n"
     "Écriture en sommes et produits : (1/a+1)/x\n"
     "Produits développés : 1/(x*a)+1/x\n"
     "Réduction au même dénominateur : (a+1)/(a*x)\n"},
    // i*i folds to -1 in the display form itself: still a difference.
    {"(x-i/2)^3",
     "Formule : (x-i/2)^3\n"
     "Puissance écrite en produit : (x-i/2)^2*(x-i/2)\n"
     "Identité remarquable : (4*x^2-4*i*x-1)/4*(x-i/2)\n"
     "Produits développés : (i-12*i*x^2+8*x^3-6*x)/8\n"},
};

INSTANTIATE_TEST_SUITE_P(Table, CalculationStepsTest, ::testing::ValuesIn(table));

TEST(CalculationStepsLimits, AFullListKeepsItsFirstStepsAndTheResultAndCountsTheRest) {
    TCalculationSteps steps = stepsOf("rac(12)+rac(27)+rac(48)", {.Steps = 3});
    EXPECT_EQ(lines(steps),
              "Formule : rac(12)+rac(27)+rac(48)\n"
              "Facteur carré mis en évidence : rac(4*3)+rac(9*3)+rac(16*3)\n"
              "Termes semblables réduits : 9*rac(3)\n");
    EXPECT_EQ(steps.Omitted, 1u);
}

TEST(CalculationStepsLimits, ARecordingOutOfWorkStopsButStillEndsOnTheResult) {
    TCalculationSteps steps = stepsOf("(a+b)^2", {.Work = 10});
    ASSERT_EQ(steps.Steps.size(), 2u);
    EXPECT_EQ(steps.Steps.back().Text, "2*a*b+a^2+b^2");
    EXPECT_GT(steps.Omitted, 0u);
}

// The command and its recording share one budget: what the recording takes is
// counted to the command, and a budget that the calculation alone keeps to
// is too small for both.
TEST(CalculationStepsLimits, TheRecordingSharesTheCommandsBudget) {
    const std::string text = "(a+b)^3-(a-b)^3";
    std::uint64_t plain = 0, recorded = 0;
    EXPECT_EQ(GuardCommand([&](TCommand& command) {
                  PNode formula = ReadFormula(text);
                  CalculateFormula(command, formula);
                  plain = command.WorkDone;
                  FreeTree(formula);
              }),
              "");
    EXPECT_EQ(GuardCommand([&](TCommand& command) {
                  PNode formula = ReadFormula(text);
                  TCalculationSteps steps;
                  CalculateFormulaWithSteps(command, formula, steps);
                  recorded = command.WorkDone;
                  FreeTree(formula);
              }),
              "");
    EXPECT_GT(recorded, plain);
    EXPECT_EQ(GuardCommand(
                  [&](TCommand& command) {
                      PNode formula = ReadFormula(text);
                      TCalculationSteps steps;
                      CalculateFormulaWithSteps(command, formula, steps);
                      FreeTree(formula);
                  },
                  CommandNodeLimit,
                  plain + 1),
              "Calcul trop long.");
}

// The recorder looks at the tree only once a pass of another step is to
// change it: then the shape it compares and the copy it makes are counted to
// the command, node by node; a pass of the same step costs nothing.
TEST(CalculationStepsLimits, TheTreeOfARunIsShapedAndCopiedOnceAnotherStepComes) {
    PNode formula = ReadFormula("(a+b)*(c+d)*(e+f)*(g+h)");
    TCommand command;
    TStepRecorder recorder(command, formula);
    PNode tree = ReadFormula("a*c*e*g+b*d*f*h+a*d*e*h+b*c*f*g");
    command.WorkDone = 0;
    recorder.PassChanged(tree, TSchedulePass::Distribute);
    recorder.ChangeComing(tree, TSchedulePass::Distribute);
    EXPECT_EQ(command.WorkDone, 0u);
    recorder.ChangeComing(tree, TSchedulePass::CollectLikeTerms);
    EXPECT_GT(command.WorkDone, 2 * 31u); // its shape, the copy of its 31 nodes and more
    recorder.Finish(tree);
    FreeTree(tree);
    FreeTree(formula);
}

// The order-free shape visits every node, the nodes of its chains too, and
// counts each: the recorder takes it of the whole tree after each pass call.
TEST(CalculationStepsLimits, TheShapeCountsEveryNodeItVisits) {
    PNode tree = ReadFormula("a*c*e*g+b*d*f*h+a*d*e*h+b*c*f*g");
    TCommand command;
    OrderFreeShape(command, tree);
    EXPECT_GE(command.WorkDone, 31u);
    FreeTree(tree);
}

// The schedule tells a run of Distribute calls once, with their number; a
// recording that has stopped counts each call of it among those left out, as
// if told one by one.
TEST(CalculationStepsLimits, ARunOfCallsToldOnceCountsAsItsCalls) {
    PNode formula = ReadFormula("(a+b)*(c+d)*(e+f)");
    PNode tree = ReadFormula("a*c*e+b*d*f+a*d*e+b*c*f+(a+b)*c*f");
    auto record = [&](bool once) {
        TCommand command;
        TStepRecorder recorder(command, formula, {.Work = 10});
        recorder.PassChanged(tree, TSchedulePass::CombineFractions); // its step stops the recording
        if (once) {
            recorder.PassChanged(tree, TSchedulePass::Distribute, 3);
        } else {
            for (int k = 0; k < 3; ++k)
                recorder.PassChanged(tree, TSchedulePass::Distribute);
        }
        recorder.PassChanged(tree, TSchedulePass::CollectLikeTerms);
        TCalculationSteps steps = recorder.Finish(tree);
        return lines(steps) + std::to_string(steps.Omitted);
    };
    EXPECT_EQ(record(true), record(false));
    FreeTree(tree);
    FreeTree(formula);
}

// The first call of a run is told on its own, the calls after it together.
TEST(CalculationStepsLimits, TheScheduleTellsARunOfDistributeCallsOnce) {
    TCommand command;
    struct Calls final : TCalculationObserver {
        std::vector<std::size_t> distribute;
        void PassChanged(PNode, TSchedulePass pass, std::size_t calls) override {
            if (pass == TSchedulePass::Distribute) distribute.push_back(calls);
        }
    } observer;
    PNode formula = ReadFormula("(a+b+c)*(d+e+f)");
    PNode result = ExactCalculation(command, formula, &observer);
    EXPECT_EQ(FormulaText(result), "a*d+a*e+a*f+b*d+b*e+b*f+c*d+c*e+c*f");
    ASSERT_EQ(observer.distribute.size(), 2u);
    EXPECT_EQ(observer.distribute[0], 1u);
    EXPECT_GE(observer.distribute[1], 2u);
    FreeTree(result);
    FreeTree(formula);
}

// The step before a run of Distribute calls is shown while the tree is as
// small as it was: shown after the whole run, its teaching was counted at the
// step cost of a tree of 145,000 nodes and the command ran out of budget.
TEST(CalculationStepsLimits, TheStepBeforeAnExpansionIsShownBeforeTheTreeGrows) {
    std::string text;
    EXPECT_EQ(GuardCommand([&](TCommand& command) {
                  PNode formula = ReadFormula("((a+b)^3+c)^4");
                  TCalculationSteps steps;
                  CalculateFormulaWithSteps(command, formula, steps);
                  text = steps.Steps.back().Text;
                  FreeTree(formula);
              }),
              "");
    EXPECT_EQ(text.substr(0, 20), "36*a^8*b*c+144*a^7*b");
}

// A power whose products, taught two factors at a time, would take more than
// 10 million steps keeps the passes' own steps: taught, ((a+b)^2+c+d)^5 took
// 24 million steps of the command's 80, and (1/a+1/b+1/c+1/d)^6 doubled
// the command's time.
TEST(CalculationStepsLimits, ALargePowerKeepsThePassesStepsInsteadOfBeingTaught) {
    const TCalculationSteps steps = stepsOf("((a+b)^2+c+d)^5");
    for (const TCalculationStep& s : steps.Steps) {
        EXPECT_NE(s.Name, PowerAsProductStepName);
        EXPECT_NE(s.Name, IdentityStepName);
    }
    EXPECT_GE(steps.Steps.size(), 3u);
}

TEST(CalculationStepsPictures, AStepTreeIsTheTreeItWasMadeFrom) {
    TCommand command;
    PNode formula = ReadFormula("2^3*(3^2*5)-rac(x)/y");
    TCalculationStep step = MakeStep("Formule", formula);
    PNode rebuilt = StepTree(step);
    EXPECT_EQ(TreeLine(rebuilt), TreeLine(formula));
    FreeTree(rebuilt);
    FreeTree(formula);
}

// One command of the corpus, as the command line runs it: the abandon
// message, the result line and the live count after it.
struct CommandRun {
    std::string abandoned, result;
    std::size_t live = 0;
    TCalculationSteps steps;
};

CommandRun run(const std::string& line, bool withSteps, std::size_t nodeLimit,
               std::uint64_t workLimit) {
    CommandRun r;
    PNode root = nullptr;
    r.abandoned = GuardCommand(
        [&](TCommand& command) {
            root = ReadFormula(line);
            if (root == nullptr) return;
            if (withSteps)
                CalculateFormulaWithSteps(command, root, r.steps);
            else
                CalculateFormula(command, root);
            r.result = TreeLine(root);
        },
        nodeLimit,
        workLimit);
    if (r.abandoned.empty() && root != nullptr && root->Kind == nkEqual && withSteps) {
        EXPECT_EQ(r.steps.Steps.back().Text, FormulaText(root->Child[1])) << line;
    }
    r.live = LiveNodeCount();
    if (r.abandoned.empty() && root != nullptr) FreeTree(root);
    return r;
}

std::vector<std::string> corpus() {
    std::vector<std::string> lines;
    std::ifstream in(VORN_TEST_CORPUS);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

struct Caps {
    const char* what;
    std::size_t nodes;
    std::uint64_t work;
};

class StepsOverTheCorpus : public ::testing::TestWithParam<Caps> {};

// The steps end on the result, and the result, the abandoning of a command
// by its node cap and the live count after it are those of the command without
// steps. The recording shares the work budget, so a recorded command is
// abandoned for its work wherever the plain one is, and may be where the plain
// one just keeps within it.
TEST_P(StepsOverTheCorpus, ChangeNothingOfTheCommand) {
    const std::vector<std::string> lines = corpus();
    ASSERT_GE(lines.size(), 100u) << VORN_TEST_CORPUS;
    const Caps caps = GetParam();
    for (const std::string& line : lines) {
        const CommandRun plain = run(line, false, caps.nodes, caps.work);
        const CommandRun stepped = run(line, true, caps.nodes, caps.work);
        if (stepped.abandoned == "Calcul trop long." && plain.abandoned.empty()) continue;
        EXPECT_EQ(stepped.abandoned, plain.abandoned) << line;
        EXPECT_EQ(stepped.result, plain.result) << line;
        EXPECT_EQ(stepped.live, plain.live) << line;
    }
}

TEST(StepsOfTheCorpus, KeepTheValueReadBackAndShowSomethingNewAtEachStep) {
    TCommand command;
    for (const std::string& line : corpus()) {
        PNode formula = ReadFormula(line);
        if (formula == nullptr || formula->Kind == nkEqual || formula->Kind == nkApprox) {
            if (formula != nullptr) FreeTree(formula);
            continue;
        }
        TCalculationSteps steps;
        GuardCommand(
            [&](TCommand& command) { CalculateFormulaWithSteps(command, formula, steps); });
        FreeTree(formula);
        expectSoundSteps(line, steps);
    }
}

// Random formulas meet the teaching where the table does not: fractions of
// near-limit integers, powers of sums of roots, errors on the way. Their
// steps keep the value and show something new at each step.
TEST(StepsOfRandomFormulas, KeepTheValueReadBackAndShowSomethingNewAtEachStep) {
    TCommand command;
    testing::RandomFormulas formulas(29);
    for (int k = 0; k < 1500; ++k) {
        const std::string line = formulas.next(3);
        PNode formula = ReadFormula(line);
        ASSERT_NE(formula, nullptr) << line;
        TCalculationSteps steps;
        const std::string abandoned = GuardCommand(
            [&](TCommand& command) { CalculateFormulaWithSteps(command, formula, steps); });
        if (abandoned.empty()) FreeTree(formula);
        if (abandoned.empty()) expectSoundSteps(line, steps, false);
    }
}

// The tight caps abandon part of the corpus (about a tenth by nodes, a fifth
// by work), so that the abandoning itself is compared.
const Caps caps[] = {
    {"command", CommandNodeLimit, CommandWorkLimit},
    {"few nodes", 30, CommandWorkLimit},
    {"little work", CommandNodeLimit, 400},
};

INSTANTIATE_TEST_SUITE_P(Caps, StepsOverTheCorpus, ::testing::ValuesIn(caps), [](const auto& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
});

} // namespace
} // namespace vorn
