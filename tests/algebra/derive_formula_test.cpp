// SPDX-License-Identifier: GPL-3.0-or-later
// The derivative command: every rule and every function, the choice of the
// unknown, and the refusals in their order.
#include <gtest/gtest.h>

#include "algebra/derive_formula.h"
#include "display/formula_text.h"
#include "reader/reader.h"
#include "tree/node_store.h"

namespace vorn {
namespace {

// Runs DeriveFormula on formula texts and compares the outcome with expected text: the equation
// when it succeeds, the message when it refuses. derivedLine turns both outcomes into one string,
// which lets four tables share one parameterised test. The step tests hand the command a
// TCalculationSteps and check the names and texts recorded in it. Since the command works on the
// tree in place, each helper reads a fresh one and frees it after taking its text.
struct DeriveCase {
    const char* formula;
    const char* given; // --derive=NOM, "" to choose
    const char* line;  // the equation's formula text, or the refusal
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// DeriveCase. The given name is printed too, since the same formula may appear with different
// unknowns.
void PrintTo(const DeriveCase& c, std::ostream* os) {
    *os << c.formula << " [" << c.given << "]";
}

// The line of a formula: its equation, or the reason it has no derivative.
std::string derivedLine(const char* formula, const char* given) {
    TCommand command;
    PNode root = ReadFormula(formula);
    // Matches no expected line, so a formula the reader turns down fails its case with a
    // recognisable text.
    if (root == nullptr) return "unread";
    const TDerivation d = DeriveFormula(command, root, given);
    // On success root itself has become the equation, so its text must be taken before the tree is
    // freed.
    const std::string line = d.Done ? FormulaText(root) : d.Message;
    FreeTree(root);
    return line;
}

class DeriveFormulaTest : public testing::TestWithParam<DeriveCase> {};

TEST_P(DeriveFormulaTest, GivesTheSimplifiedDerivativeOrTheReason) {
    EXPECT_EQ(derivedLine(GetParam().formula, GetParam().given), GetParam().line);
}

// The right-hand sides are the form after the exact calculation, not the raw rule: (x^2+1)^3 is
// multiplied out from 3*(x^2+1)^2*2*x to 6*x^5+12*x^3+6*x. The decimal 3.14159 comes out as the
// fraction 76149/24239, less than 10^-9 away. A division by zero still gives an equation, with
// ERREUR on the right, rather than a refusal.
const DeriveCase operatorCases[] = {
    {"x^2+3*x", "", "d/dx(x^2+3*x) = 2*x+3"},
    {"x^3-x", "", "d/dx(x^3-x) = 3*x^2-1"},
    {"5-x", "", "d/dx(5-x) = (-1)"},
    {"x*sin(x)", "", "d/dx(x*sin(x)) = cos(x)*x+sin(x)"},
    {"x^2*5", "", "d/dx(x^2*5) = 10*x"},
    {"(x+1)/(x-1)", "", "d/dx((x+1)/(x-1)) = (-2)/(x^2-2*x+1)"},
    {"1/x", "", "d/dx(1/x) = (-1)/x^2"},
    {"x/2", "", "d/dx(x/2) = 1/2"},
    {"x^5", "", "d/dx(x^5) = 5*x^4"},
    {"x^(-3)", "", "d/dx(x^(-3)) = (-3)/x^4"},
    {"x^(1/2)", "", "d/dx(x^(1/2)) = x^((-1)/2)/2"},
    {"(x^2+1)^3", "", "d/dx((x^2+1)^3) = 6*x^5+12*x^3+6*x"},
    {"x^pi", "", "d/dx(x^pi) = pi*x^pi/x"},
    {"e^(2*x)", "", "d/dx(e^(2*x)) = 2*e^(2*x)"},
    {"2^x", "", "d/dx(2^x) = 2^x*ln(2)"},
    {"x^x", "", "d/dx(x^x) = x^x+x^x*ln(x)"},
    {"3.14159*x", "", "d/dx(3.14159000*x) = 76149/24239"},
    {"x", "", "d/dx(x) = 1"},
    {"x+1/0", "", "d/dx(x+1/0) = ERREUR"},
};
INSTANTIATE_TEST_SUITE_P(Operators, DeriveFormulaTest, testing::ValuesIn(operatorCases));

// The later rows add the chain rule: rad(x^2) gives 2*x*pi/180, written pi*x/90. In the last row
// max and f have no derivative rule, but their arguments are free of x, so they count as constants
// and max(1,2) becomes the coefficient 2.
const DeriveCase functionCases[] = {
    {"rac(x)", "", "d/dx(rac(x)) = rac(x)/(2*x)"},
    {"sin(x)", "", "d/dx(sin(x)) = cos(x)"},
    {"cos(x)", "", "d/dx(cos(x)) = (-1)*sin(x)"},
    {"tan(x)", "", "d/dx(tan(x)) = 1/cos(x)^2"},
    {"acos(x)", "", "d/dx(acos(x)) = (-1)*rac(1-x^2)/(1-x^2)"},
    {"asin(x)", "", "d/dx(asin(x)) = rac(1-x^2)/(1-x^2)"},
    {"atan(x)", "", "d/dx(atan(x)) = 1/(x^2+1)"},
    {"cosh(x)", "", "d/dx(cosh(x)) = sinh(x)"},
    {"sinh(x)", "", "d/dx(sinh(x)) = cosh(x)"},
    {"tanh(x)", "", "d/dx(tanh(x)) = 1/cosh(x)^2"},
    {"ln(x)", "", "d/dx(ln(x)) = 1/x"},
    {"log(x)", "", "d/dx(log(x)) = 1/(x*ln(10))"},
    {"abs(x)", "", "d/dx(abs(x)) = sign(x)"},
    {"sign(x)", "", "d/dx(sign(x)) = 0"},
    {"rad(x)", "", "d/dx(rad(x)) = pi/180"},
    {"sin(x^2)", "", "d/dx(sin(x^2)) = 2*cos(x^2)*x"},
    {"ln(x^2+1)", "", "d/dx(ln(x^2+1)) = 2*x/(x^2+1)"},
    {"cos(3*x)", "", "d/dx(cos(3*x)) = (-3)*sin(3*x)"},
    {"abs(x^2-1)", "", "d/dx(abs(x^2-1)) = 2*sign(x^2-1)*x"},
    {"rad(x^2)", "", "d/dx(rad(x^2)) = pi*x/90"},
    {"max(1,2)*x+f(2)", "", "d/dx(max(1,2)*x+f(2)) = 2"},
};
INSTANTIATE_TEST_SUITE_P(Functions, DeriveFormulaTest, testing::ValuesIn(functionCases));

// A given name wins, even one the formula lacks. Otherwise x is taken if present, then a sole
// other name, with pi, e and i not counted; a formula without names falls back to x. Two
// candidates without x, as in a*t^2, make the command ask.
const DeriveCase unknownCases[] = {
    {"a*t^2", "t", "d/dt(a*t^2) = 2*a*t"},
    {"a*x+b", "", "d/dx(a*x+b) = a"},
    {"t^2+pi*e*i", "", "d/dt(t^2+pi*e*i) = 2*t"},
    {"2+3", "", "d/dx(2+3) = 0"},
    {"x^2", "y", "d/dy(x^2) = 0"},
    {"a*t^2", "", "Précisez l'inconnue : --derive=NOM."},
};
INSTANTIATE_TEST_SUITE_P(Unknowns, DeriveFormulaTest, testing::ValuesIn(unknownCases));

// These rows pin which reason comes first. max(a,b) asks for the unknown before it complains of
// max, and with several unsupported functions the leftmost is named. sin(x,1) is refused for its
// two arguments, while f(t) passes when x is the unknown.
const DeriveCase refusalCases[] = {
    {"x=1", "", "Pas de dérivée d'une égalité."},
    {"a=b", "", "Pas de dérivée d'une égalité."},
    {"max(a,b)", "", "Précisez l'inconnue : --derive=NOM."},
    {"max(x,1)+rand(x)", "", "Fonction sans dérivée connue : max."},
    {"sin(min(x,1))", "", "Fonction sans dérivée connue : min."},
    {"sin(x,1)", "", "Fonction sans dérivée connue : sin."},
    {"f(x)", "", "Fonction sans dérivée connue : f."},
    {"x*PGCD(x,2)", "", "Fonction sans dérivée connue : PGCD."},
    {"atan2(x,1)+mod(x,2)+r(x,1)+PPCM(x,2)", "", "Fonction sans dérivée connue : atan2."},
    {"f(t)", "x", "d/dx(f(t)) = 0"},
};
INSTANTIATE_TEST_SUITE_P(Refusals, DeriveFormulaTest, testing::ValuesIn(refusalCases));

std::vector<std::string> stepNames(const char* formula) {
    TCommand command;
    PNode root = ReadFormula(formula);
    TCalculationSteps steps;
    DeriveFormula(command, root, "", &steps);
    std::vector<std::string> names;
    for (const TCalculationStep& s : steps.Steps)
        names.push_back(s.Name + " : " + s.Text);
    FreeTree(root);
    return names;
}

TEST(DeriveStepsTest, NameEachRuleThenTheExactCalculationUpToTheResult) {
    // Each text is the whole derivative so far, where d/dx(...) marks what is still to be derived;
    // the last rule leaves none.
    const std::vector<std::string> rules = {
        "Formule : d/dx(sin(x^2)*x)",
        "Dérivée d'un produit : d/dx(sin(x^2))*x+sin(x^2)",
        "Dérivée d'une composée : d/dx(x^2)*cos(x^2)*x+sin(x^2)",
        "Dérivée d'une puissance : 2*x*cos(x^2)*x+sin(x^2)",
    };
    const std::vector<std::string> names = stepNames("sin(x^2)*x");
    // Must come before the slice below, which would run past the end of a shorter list. Strictly
    // greater also demands at least one step of exact calculation after the rules.
    ASSERT_GT(names.size(), rules.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + rules.size()), rules);
    // Only the text of the last step is fixed; its name is left open.
    EXPECT_TRUE(names.back().ends_with(" : 2*cos(x^2)*x^2+sin(x^2)")) << names.back();
}

TEST(DeriveStepsTest, JoinARunOfTheSameRuleIntoOneStep) {
    const std::vector<std::string> names = stepNames("x+x^2+x^3+ln(x)");
    ASSERT_GE(names.size(), 3u);
    // Three additions make one step, and the derivative of the lone x is already replaced by 1 in
    // it.
    EXPECT_EQ(names[1], "Dérivée d'une somme : 1+d/dx(x^2)+d/dx(x^3)+d/dx(ln(x))");
    // Likewise x^2 and x^3 are both derived in this single step.
    EXPECT_EQ(names[2], "Dérivée d'une puissance : 1+2*x+3*x^2+d/dx(ln(x))");
    EXPECT_EQ(names[3], "Dérivée d'une fonction usuelle : 1+2*x+3*x^2+1/x");
}

TEST(DeriveStepsTest, LeaveARefusedFormulaAsItWasWithoutSteps) {
    TCommand command;
    PNode root = ReadFormula("max(x,1)");
    TCalculationSteps steps;
    EXPECT_FALSE(DeriveFormula(command, root, "", &steps).Done);
    // The refusal leaves the tree intact, so a caller can still print or reuse the formula.
    EXPECT_EQ(FormulaText(root), "max(x,1)");
    // Not even the opening formula step is recorded, so an empty list goes with a refusal.
    EXPECT_TRUE(steps.Steps.empty());
    FreeTree(root);
}

} // namespace
} // namespace vorn
