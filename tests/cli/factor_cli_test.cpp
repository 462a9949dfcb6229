// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's factorisation, -f: its line, its combinations with the
// output formats and the steps, its status and messages.
#include <gtest/gtest.h>

#include <string>

#include "run_vorn.h"

namespace {

using namespace vorn_test;

// Checks factorisation from the command line by running the program on a table of argument
// strings. The parameterised test hands each row to vorn() and compares both output streams and
// the exit status, so a row also fixes on which stream a message appears. The streams are captured
// apart, and their relative order is not checked.
struct FactorCliCase {
    std::string args;
    std::string out;
    std::string err;
    int status;
    friend void PrintTo(const FactorCliCase& c, std::ostream* os) { *os << c.args; }
};

class FactorCommandLine : public testing::TestWithParam<FactorCliCase> {};

TEST_P(FactorCommandLine, PrintsTheFactoredLine) {
    Outcome r = vorn(GetParam().args);
    EXPECT_EQ(r.out, GetParam().out) << GetParam().args;
    // An empty err in the row is a requirement too: the program must then stay silent on standard
    // error.
    EXPECT_EQ(r.err, GetParam().err) << GetParam().args;
    EXPECT_EQ(r.status, GetParam().status) << GetParam().args;
}

// Failures differ by stream. A syntax error goes to standard output alone (1), a calculation that
// takes too long to both (3), a clash of options to standard error alone (2). 2^40*x falls back to
// the exact line with a message and status 1, and the x after it is still treated. In -fx the two
// letters are two options, hence the clash.
const FactorCliCase factorCases[] = {
    {"-f x^2-5*x+6 '(x^2-1)/(x-1)' 360 x=1 1/0",
     "x^2-5*x+6 = (x-3)*(x-2)\n(x^2-1)/(x-1) = x+1\n360 = 2^3*3^2*5\nx = 1\n1/0 = ERREUR\n",
     "",
     0},
    {"--factor -- -x-1", "(-1)*x-1 = (-1)*(x+1)\n", "", 0},
    {"-f -t x^2-1 x=1", "=(-(^(x, 2), 1), *(-(x, 1), +(x, 1)))\n=(x, 1)\n", "", 0},
    {"-f --latex '(a/b+c/d)^2'",
     "\\left(\\frac{a}{b}+\\frac{c}{d}\\right)^{2} = \\frac{(a\\cdot d+b\\cdot c)^{2}}{b^{2}\\cdot "
     "d^{2}}\n",
     "",
     0},
    {"-f --mathml 2*x",
     "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mrow><mrow><mn>2</mn><mo>⋅</mo>"
     "<mi>x</mi></mrow><mo>=</mo><mrow><mn>2</mn><mo>⋅</mo><mi>x</mi></mrow></mrow></math>\n",
     "",
     0},
    {"-f --steps x/2+1/3 x/x^2+1",
     "x/2+1/3 = (3*x+2)/6\n"
     "  Réduction au même dénominateur : (3*x+2)/6\n"
     "x/x^2+1 = (x+1)/x\n"
     "  Réduction au même dénominateur : (x^2+x)/x^2\n"
     "  Facteurs communs simplifiés : (x+1)/x\n",
     "",
     0},
    // A number beyond the integer limit: the exact calculation's line.
    {"-f 2^40*x x",
     "2^40*x = x*2^40\nx = x\n",
     "vorn : coefficients trop grands pour la factorisation.\n",
     1},
    {"-f '(x+1)^100000-1'", "Calcul trop long.\n", "vorn : Calcul trop long.\n", 3},
    {"-f 1+", "Erreur 7 : Expression attendue.\n", "", 1},
    {"-fx 1",
     "",
     "vorn : l'option --factor (-f) ne va avec aucun autre calcul (-x, -a, -d, -s)\n"
     "Usage : vorn [OPTIONS] FORMULE...  (vorn --help)\n",
     2},
    {"-f -a 1",
     "",
     "vorn : l'option --factor (-f) ne va avec aucun autre calcul (-x, -a, -d, -s)\n"
     "Usage : vorn [OPTIONS] FORMULE...  (vorn --help)\n",
     2},
};

INSTANTIATE_TEST_SUITE_P(Cases, FactorCommandLine, testing::ValuesIn(factorCases));

} // namespace
