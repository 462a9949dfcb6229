// The steps of the exact calculation: what a student reads, and that
// recording them changes nothing of the calculation.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "display/formula_text.h"
#include "exact/exact_command.h"
#include "exact/step_recorder.h"
#include "reader/reader.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"
#include "tree/tree_format.h"
#include "tree/work_limit.h"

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
    PNode formula = ReadFormula(text);
    EXPECT_NE(formula, nullptr) << text;
    TCalculationSteps steps;
    if (formula == nullptr) return steps;
    WorkDone = 0;
    EXPECT_TRUE(CalculateFormulaWithSteps(formula, steps, limits));
    EXPECT_EQ(steps.Steps.back().Text, FormulaText(formula->Child[1])) << text;
    FreeTree(formula);
    return steps;
}

struct StepsCase {
    const char* formula;
    const char* steps;
    friend void PrintTo(const StepsCase& c, std::ostream* os) { *os << c.formula; }
};

class CalculationStepsTest : public testing::TestWithParam<StepsCase> {};

TEST_P(CalculationStepsTest, ReadAsAStudentWouldWriteThem) {
    EXPECT_EQ(lines(stepsOf(GetParam().formula)), GetParam().steps);
}

const StepsCase table[] = {
    {"1/2+1/3",
     "Formule : 1/2+1/3\n"
     "Termes rangés : 1/3+1/2\n"
     "Réduction au même dénominateur : 5/6\n"},
    // The power unfolded again after the collection, and collected back,
    // is a detour that the list does not show.
    {"(a+b)^2",
     "Formule : (a+b)^2\n"
     "Puissances écrites en produits : (a+b)*(a+b)\n"
     "Produits développés : a*a+a*b+b*a+b*b\n"
     "Termes rangés : a*a+a*b+a*b+b*b\n"
     "Termes semblables réduits : a^2+2*a*b+b^2\n"
     "Termes rangés : 2*a*b+a^2+b^2\n"},
    {"1/x+1/y",
     "Formule : 1/x+1/y\n"
     "Réduction au même dénominateur : (y+x)/(x*y)\n"
     "Termes rangés : (x+y)/(x*y)\n"},
    {"rac(12)+rac(27)",
     "Formule : rac(12)+rac(27)\n"
     "Calcul sur les nombres : 2*rac(3)+3*rac(3)\n"
     "Termes rangés : 3*rac(3)+2*rac(3)\n"
     "Termes semblables réduits : 5*rac(3)\n"},
    {"sin(pi/6)", "Formule : sin(pi/6)\nCalcul sur les nombres : 1/2\n"},
    {"360", "Formule : 360\nDécomposition en facteurs premiers : 2^3*(3^2*5)\n"},
    {"7", "Formule : 7\n"},
    // Passes run (a-b becomes a+b*(-1) and back) but nothing shows.
    {"a-b", "Formule : a-b\n"},
    // No sum of (-1)*c/d on the way: a negative coefficient reads as a difference.
    {"x-c/d",
     "Formule : x-c/d\n"
     "Réduction au même dénominateur : (x*d-c)/d\n"
     "Termes rangés : (d*x-c)/d\n"},
    // No power ^(-1) on the way, though the exponent 3*(-1/3) folds late.
    {"(1/a+1)/(x^3)^(1/3)",
     "Formule : (1/a+1)/(x^3)^(1/3)\n"
     "Écriture en sommes et produits : (1/a+1)/x\n"
     "Produits développés : 1/(x*a)+1/x\n"
     "Termes rangés : 1/(a*x)+1/x\n"
     "Réduction au même dénominateur : (1+a)/(a*x)\n"
     "Termes rangés : (a+1)/(a*x)\n"},
    // i*i folds to -1 in the display form itself: still a difference.
    {"(x-i/2)^3",
     "Formule : (x-i/2)^3\n"
     "Puissances écrites en produits : (x-i/2)*(x-i/2)*(x-i/2)\n"
     "Produits développés : i/8-x/4+i*x*i/4-i*x*x/2+x*i*i/4-x*i*x/2-x*x*i/2+x*x*x\n"
     "Termes rangés : i/8-x/4-x/4-x/4-i*x*x/2-i*x*x/2-i*x*x/2+x*x*x\n"
     "Termes semblables réduits : i/8-3*x/4-3*i*x^2/2+x^3\n"
     "Termes rangés : i/8-3*i*x^2/2-3*x/4+x^3\n"
     "Réduction au même dénominateur : (i-12*i*x^2-6*x+8*x^3)/8\n"
     "Termes rangés : (i-12*i*x^2+8*x^3-6*x)/8\n"},
    // Multiplied out at once, then shown as the passes would: in the order of
    // the expansion, then sorted.
    {"(x-1)^16",
     "Formule : (x-1)^16\n"
     "Produits développés : 1-16*x+120*x^2-560*x^3+1820*x^4-4368*x^5+8008*x^6-11440*x^7+12870*x^8-"
     "11440*x^9+8008*x^10-4368*x^11+1820*x^12-560*x^13+120*x^14-16*x^15+x^16\n"
     "Termes rangés : x^16-16*x^15+120*x^14-560*x^13+1820*x^12-4368*x^11+8008*x^10-11440*x^9+"
     "12870*x^8-11440*x^7+8008*x^6-4368*x^5+1820*x^4-560*x^3+120*x^2-16*x+1\n"},
};

INSTANTIATE_TEST_SUITE_P(Table, CalculationStepsTest, testing::ValuesIn(table));

TEST(CalculationStepsLimits, AFullListKeepsItsFirstStepsAndTheResultAndCountsTheRest) {
    TCalculationSteps steps = stepsOf("rac(12)+rac(27)+rac(48)", {.Steps = 3});
    EXPECT_EQ(lines(steps),
              "Formule : rac(12)+rac(27)+rac(48)\n"
              "Calcul sur les nombres : 2*rac(3)+3*rac(3)+4*rac(3)\n"
              "Termes semblables réduits : 9*rac(3)\n");
    EXPECT_EQ(steps.Omitted, 1u);
}

TEST(CalculationStepsLimits, ARecordingOutOfWorkStopsButStillEndsOnTheResult) {
    TCalculationSteps steps = stepsOf("(a+b)^2", {.Work = 10});
    ASSERT_EQ(steps.Steps.size(), 2u);
    EXPECT_EQ(steps.Steps.back().Text, "2*a*b+a^2+b^2");
    EXPECT_GT(steps.Omitted, 0u);
}

TEST(CalculationStepsPictures, AStepTreeIsTheTreeItWasMadeFrom) {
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
        [&] {
            root = ReadFormula(line);
            if (root == nullptr) return;
            if (withSteps)
                CalculateFormulaWithSteps(root, r.steps);
            else
                CalculateFormula(root);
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

class StepsOverTheCorpus : public testing::TestWithParam<Caps> {};

// The steps end on the result, and the result, the abandoning of a command
// by its caps and the live count after it are those of the command without
// steps.
TEST_P(StepsOverTheCorpus, ChangeNothingOfTheCommand) {
    const std::vector<std::string> lines = corpus();
    ASSERT_GE(lines.size(), 100u) << VORN_TEST_CORPUS;
    const Caps caps = GetParam();
    for (const std::string& line : lines) {
        const CommandRun plain = run(line, false, caps.nodes, caps.work);
        const CommandRun stepped = run(line, true, caps.nodes, caps.work);
        EXPECT_EQ(stepped.abandoned, plain.abandoned) << line;
        EXPECT_EQ(stepped.result, plain.result) << line;
        EXPECT_EQ(stepped.live, plain.live) << line;
    }
}

// The tight caps abandon part of the corpus (about a tenth by nodes, a fifth
// by work), so that the abandoning itself is compared.
const Caps caps[] = {
    {"command", CommandNodeLimit, CommandWorkLimit},
    {"few nodes", 30, CommandWorkLimit},
    {"little work", CommandNodeLimit, 400},
};

INSTANTIATE_TEST_SUITE_P(Caps, StepsOverTheCorpus, testing::ValuesIn(caps), [](const auto& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
});

} // namespace
} // namespace vorn
