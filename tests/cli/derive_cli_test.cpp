// SPDX-License-Identifier: GPL-3.0-or-later
// The derivative on the command line (-d, --derive[=NOM]): its line, its
// refusals and statuses, its formats and steps.
#include <gtest/gtest.h>

#include <string>

#include "run_vorn.h"

namespace {

using namespace vorn_test;

// Runs the program through the shell with -d or --derive and compares what comes back. A table
// gives the arguments, the exact standard output and the exit status, and one parameterised test
// passes its rows to vorn(). The arguments reach bash as they stand, so the quoting belongs to the
// row. Two tests outside the table look at what its rows leave aside: standard error and the
// picture file.
struct DeriveCliCase {
    std::string args;
    std::string out;
    int status;
    // GoogleTest finds this friend by argument-dependent lookup and shows a failing row by its
    // arguments instead of the struct's bytes.
    friend void PrintTo(const DeriveCliCase& c, std::ostream* os) { *os << c.args; }
};

class DeriveCommandLine : public testing::TestWithParam<DeriveCliCase> {};

TEST_P(DeriveCommandLine, PrintsTheDerivativeLineOrTheRefusal) {
    Outcome r = vorn(GetParam().args);
    EXPECT_EQ(r.out, GetParam().out) << GetParam().args;
    EXPECT_EQ(r.status, GetParam().status) << GetParam().args;
}

// A refused formula does not stop those after it, and the status is not simply the last formula's:
// max(x,1) is refused (1), (a+b+x)^40 runs out of memory (3), x succeeds, and the row expects 3. A
// bad option gives 2 and no output. ERREUR as a result still ends with 0.
const DeriveCliCase cases[] = {
    {"-d 'x^2+3*x' '2+3' 3.14159*x",
     "d/dx(x^2+3*x) = 2*x+3\nd/dx(2+3) = 0\nd/dx(3.14159000*x) = 76149/24239\n",
     0},
    {"--derive 'sin(x)' -- -x", "d/dx(sin(x)) = cos(x)\nd/dx((-1)*x) = (-1)\n", 0},
    {"--derive=t 'a*t^2' 'x'", "d/dt(a*t^2) = 2*a*t\nd/dt(x) = 0\n", 0},
    {"--derive=é 'é^2'", "d/dé(é^2) = 2*é\n", 0},
    {"-d x=1 'a*t' 'max(x,1)+f(x)' 'x^2'",
     "Pas de dérivée d'une égalité.\nPrécisez l'inconnue : --derive=NOM.\n"
     "Fonction sans dérivée connue : max.\nd/dx(x^2) = 2*x\n",
     1},
    {"-d 'max(x,1)' '(a+b+x)^40' 'x'",
     "Fonction sans dérivée connue : max.\nPlus de mémoire.\nd/dx(x) = 1\n",
     3},
    {"-dt 'x^2+1' x=1", "*(2, x)\nPas de dérivée d'une égalité.\n", 1},
    {"--latex -d 'x^2' '1/x'",
     "\\frac{d}{dx}\\left(x^{2}\\right) = 2\\cdot x\n"
     "\\frac{d}{dx}\\left(\\frac{1}{x}\\right) = \\frac{-1}{x^{2}}\n",
     0},
    {"--mathml -d x",
     "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mrow><mrow><mfrac><mi>d</mi><mrow>"
     "<mi>d</mi><mi>x</mi></mrow></mfrac><mrow><mo>(</mo><mi>x</mi><mo>)</mo></mrow></mrow>"
     "<mo>=</mo><mn>1</mn></mrow></math>\n",
     0},
    {"-d --steps 'x*e^x' 7",
     "d/dx(x*e^x) = e^x+e^x*x\n"
     "  Dérivée d'un produit : e^x+x*d/dx(e^x)\n"
     "  Dérivée d'une fonction usuelle : e^x+x*e^x\n"
     "  Facteurs rangés : e^x+e^x*x\n"
     "d/dx(7) = 0\n",
     0},
    {"-d --steps 'x+1/0'",
     "d/dx(x+1/0) = ERREUR\n  Erreur de calcul (division par zéro) : ERREUR\n",
     0},
    {"--derive= x", "", 2},
    {"--derive=pi x", "", 2},
    {"--derive=2t x", "", 2},
    {"-d -x x", "", 2},
    {"-a --derive=t x", "", 2},
};

INSTANTIATE_TEST_SUITE_P(Cases, DeriveCommandLine, testing::ValuesIn(cases));

TEST(DeriveCommandLine, NamesTheBadUnknownOnStandardError) {
    Outcome r = vorn("--derive=2t x");
    EXPECT_NE(r.err.find("« 2t »"), std::string::npos) << r.err;
}

TEST(DeriveCommandLine, WritesNoPictureOfAFormulaWithoutDerivative) {
    const std::string svg = testing::TempDir() + "vorn_derive_refused.svg";
    Outcome r = vorn("-d 'max(x,1)' --svg " + quote(svg));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "vorn : aucune image écrite : la dernière formule n'a pas de dérivée\n");
    // fileText returns an empty string for a file it cannot open, which is the case when no
    // picture was created.
    EXPECT_EQ(fileText(svg), "");
}

} // namespace
