// SPDX-License-Identifier: GPL-3.0-or-later
// Solving on the command line (-s, --solve[=NOM]): the line EQUATION ⇔
// SOLUTIONS, the refusals and their statuses, the formats and the steps.
#include <gtest/gtest.h>

#include <string>

#include "run_vorn.h"

namespace {

using namespace vorn_test;

// Checks equation solving by running the program and comparing its printed line and exit status
// with a table, through one parameterised test. The rows go from exact roots to approximate ones,
// then to parameters, refusals, output formats, steps and wrong options. Two further tests ask for
// an SVG file as well, one for an equation that is refused and one for an equation that is solved;
// they work in a temporary folder that disappears with the test.
struct SolveCliCase {
    std::string args;
    std::string out;
    int status;
    friend void PrintTo(const SolveCliCase& c, std::ostream* os) { *os << c.args; }
};

class SolveCommandLine : public testing::TestWithParam<SolveCliCase> {};

TEST_P(SolveCommandLine, PrintsTheSolutionLineOrTheRefusal) {
    Outcome r = vorn(GetParam().args);
    // The text is compared whole, so the order of the roots counts. Real roots come before complex
    // ones: x^4=16 gives -2, 2, then -2*i, 2*i. The complex roots of x^5-x-1 follow by rising real
    // part, and a conjugate pair by rising imaginary part. A double root is written once.
    EXPECT_EQ(r.out, GetParam().out) << GetParam().args;
    // One status stands for the whole command line. Three refusals followed by a solved x^2=1
    // still give 1, and a calculation that takes too long followed by a solved x=1 gives 3. An
    // equation without solution is an answer, not a failure, and gives 0.
    EXPECT_EQ(r.status, GetParam().status) << GetParam().args;
}

// Some expected values can be worked out by hand. For 1000000000*x^2=3, x^2 is 30/10^10, hence
// rac(30)/100000. For x/(x-a)=2 the root is 2*a, where the divisor x-a is worth a, hence the
// condition a ≠ 0. The degree counts after expansion: (x^17+1)^3 has degree 17*3 = 51 and is
// refused like x^51, while the power 25 of a second-degree polynomial has degree 50, passes that
// check and meets the time limit instead.
const SolveCliCase cases[] = {
    {"-s 'x^2-5*x+6=0'", "x^2-5*x+6 = 0 ⇔ x = 2 ou x = 3\n", 0},
    {"-s 'x^2=8'", "x^2 = 8 ⇔ x = -2*rac(2) ou x = 2*rac(2)\n", 0},
    {"-s 'x^2+x+1=0'", "x^2+x+1 = 0 ⇔ x = -1/2-rac(3)/2*i ou x = -1/2+rac(3)/2*i\n", 0},
    {"-s '(x-1)^2=0' '(x-2)^2*(x-3)'",
     "(x-1)^2 = 0 ⇔ x = 1\n(x-2)^2*(x-3) = 0 ⇔ x = 2 ou x = 3\n",
     0},
    {"-s 'x^4=16'", "x^4 = 16 ⇔ x = -2 ou x = 2 ou x = -2*i ou x = 2*i\n", 0},
    {"-s '2*x^2+3*x-5=0' '0.5*x=1'",
     "2*x^2+3*x-5 = 0 ⇔ x = -5/2 ou x = 1\n0.50000000*x = 1 ⇔ x = 2\n",
     0},
    {"-s '1000000000*x^2=3'",
     "1000000000*x^2 = 3 ⇔ x = -rac(30)/100000 ou x = rac(30)/100000\n",
     0},
    {"-s 'x^5-x-1=0'",
     "x^5-x-1 = 0 ⇔ x ≈ 1.16730398 ou x ≈ -0.76488443-0.35247155*i ou x ≈ "
     "-0.76488443+0.35247155*i ou x ≈ 0.18123244-1.08395410*i ou x ≈ 0.18123244+1.08395410*i\n",
     0},
    // A root that rounds to zero from below is written 0.00000000.
    {"-s 'x^2+1000000000*x+1=0'",
     "x^2+1000000000*x+1 = 0 ⇔ x ≈ -1000000000.00000000 ou x ≈ 0.00000000\n",
     0},
    {"-s 'x/x=1' '(x^2-1)/(x-1)=0' '1/x=0' '1/(x-1)+1/(x+1)=0'",
     "x/x = 1 ⇔ tout nombre est solution sauf x = 0\n(x^2-1)/(x-1) = 0 ⇔ x = -1\n"
     "1/x = 0 ⇔ aucune solution\n1/(x-1)+1/(x+1) = 0 ⇔ x = 0\n",
     0},
    {"-s '1/(x-1)-1/(x-1)=0' 'x=x' 'x=x+1' '1/(x-x)=1'",
     "1/(x-1)-1/(x-1) = 0 ⇔ tout nombre est solution sauf x = 1\nx = x ⇔ tout nombre est solution\n"
     "x = x+1 ⇔ aucune solution\n1/(x-x) = 1 ⇔ aucune solution\n",
     0},
    // Real parts that round alike: the imaginary parts give the order.
    {"-s 'i*x^2+x+i=0'",
     "i*x^2+x+i = 0 ⇔ x ≈ 0.00000000-0.61803399*i ou x ≈ 0.00000000+1.61803399*i\n",
     0},
    {"-s '(x^2+1)/(x-i)=0' 'i*x=1' '(1+i)*x=2'",
     "(x^2+1)/(x-i) = 0 ⇔ x = -i\ni*x = 1 ⇔ x = -i\n(1+i)*x = 2 ⇔ x = 1-i\n",
     0},
    {"-s 'pi*x=1' 'rac(2)*x=1' 'a*x+b=c' 'a*b*x=1' 'x/a=1'",
     "pi*x = 1 ⇔ x = 1/pi\nrac(2)*x = 1 ⇔ x = rac(2)/2\na*x+b = c ⇔ x = (c-b)/a, si a ≠ 0\n"
     "a*b*x = 1 ⇔ x = 1/(a*b), si a ≠ 0 et b ≠ 0\nx/a = 1 ⇔ x = a, si a ≠ 0\n",
     0},
    // The root must leave every divisor nonzero, whatever holds the unknown.
    {"-s 'x/(x-a)=2' 'a/x=1' '(x-a)/(x-a)=1' '1/(x-a)+1/(x-b)=0'",
     "x/(x-a) = 2 ⇔ x = 2*a, si a ≠ 0\na/x = 1 ⇔ x = a, si a ≠ 0\n"
     "(x-a)/(x-a) = 1 ⇔ tout nombre est solution sauf x = a\n"
     "1/(x-a)+1/(x-b) = 0 ⇔ x = (a+b)/2, si a-b ≠ 0\n",
     0},
    {"-s '2*x+4' '1+1=2'", "2*x+4 = 0 ⇔ x = -2\n1+1 = 2 ⇔ tout nombre est solution\n", 0},
    {"--solve=t 'a*t+b=0' 't^2=4'",
     "a*t+b = 0 ⇔ t = -b/a, si a ≠ 0\nt^2 = 4 ⇔ t = -2 ou t = 2\n",
     0},
    {"--solve=y x=1 x=x", "x = 1 ⇔ aucune solution\nx = x ⇔ tout nombre est solution\n", 0},
    {"-s 't^2=2'", "t^2 = 2 ⇔ t = -rac(2) ou t = rac(2)\n", 0},
    {"-s 'sin(x)=1/2' '2^x=8' 'rac(x)=2' 'x^2=1'",
     "Équation non polynomiale en x.\nÉquation non polynomiale en x.\n"
     "Équation non polynomiale en x.\nx^2 = 1 ⇔ x = -1 ou x = 1\n",
     1},
    {"-s 'x^51=1' '(x^17+1)^3=0'", "Degré trop élevé.\nDegré trop élevé.\n", 1},
    {"-s 'x^2=a'", "Paramètres seulement pour une équation du premier degré.\n", 1},
    {"-s 'a*t+b=0'", "Précisez l'inconnue : --solve=NOM.\n", 1},
    {"-s 'a=b=c' 'x=1=1'", "Une seule égalité attendue.\nUne seule égalité attendue.\n", 1},
    {"--latex -s 'x^2=8' 'x/x=1'",
     "x^{2} = 8 \\iff x = -2\\cdot \\sqrt{2}\\text{ ou }x = 2\\cdot \\sqrt{2}\n"
     "\\frac{x}{x} = 1 \\iff \\text{tout nombre est solution}\\text{ sauf }x = 0\n",
     0},
    {"--latex -s 'a*x=1'", "a\\cdot x = 1 \\iff x = \\frac{1}{a}\\text{, si }a \\neq 0\n", 0},
    {"--mathml -s 'x=1'",
     "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mrow><mrow><mi>x</mi><mo>=</mo><mn>1</mn>"
     "</mrow><mo>⇔</mo><mrow><mi>x</mi><mo>=</mo><mn>1</mn></mrow></mrow></math>\n",
     0},
    {"--mathml -s 'x^2=1'",
     "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mrow><mrow><msup><mi>x</mi><mn>2</mn>"
     "</msup><mo>=</mo><mn>1</mn></mrow><mo>⇔</mo><mrow><mrow><mi>x</mi><mo>=</mo><mrow><mo>−</mo>"
     "<mn>1</mn></mrow></mrow><mtext>&#160;ou&#160;</mtext><mrow><mi>x</mi><mo>=</mo><mn>1</mn>"
     "</mrow></mrow></mrow></math>\n",
     0},
    {"-s --steps 'x^2-5*x+6=0' '(x^2-1)/(x-1)=0' 'x^2+x+1=0'",
     "x^2-5*x+6 = 0 ⇔ x = 2 ou x = 3\n"
     "  Factorisation : (x-2)*(x-3) = 0\n"
     "  Produit nul : x-2 = 0 ou x-3 = 0\n"
     "  Racines : x^2-5*x+6 = 0 ⇔ x = 2 ou x = 3\n"
     "(x^2-1)/(x-1) = 0 ⇔ x = -1\n"
     "  Dénominateurs chassés (x ≠ 1) : x+1 = 0\n"
     "  Racines : (x^2-1)/(x-1) = 0 ⇔ x = -1\n"
     "x^2+x+1 = 0 ⇔ x = -1/2-rac(3)/2*i ou x = -1/2+rac(3)/2*i\n"
     "  Discriminant : Δ = 1^2-4*1*1 = -3\n"
     "  Racines : x^2+x+1 = 0 ⇔ x = -1/2-rac(3)/2*i ou x = -1/2+rac(3)/2*i\n",
     0},
    {"-s --steps 'x^2=2*x'",
     "x^2 = 2*x ⇔ x = 0 ou x = 2\n"
     "  Tout passer dans le membre de gauche : x^2-2*x = 0\n"
     "  Factorisation : x*(x-2) = 0\n"
     "  Produit nul : x = 0 ou x-2 = 0\n"
     "  Racines : x^2 = 2*x ⇔ x = 0 ou x = 2\n",
     0},
    // Roots that would want more precision than the command's budget: the
    // limit's message, never a freeze.
    {"-s '(x^2+1000000000*x+7)^25=3' 'x=1'", "Calcul trop long.\nx = 1 ⇔ x = 1\n", 3},
    {"-s -t x", "", 2},
    {"-t --solve x", "", 2},
    {"-s -x x", "", 2},
    {"-a --solve x", "", 2},
    {"--solve=pi x", "", 2},
    {"--solve=2x x", "", 2},
};

// The rows are numbered from 0 in the test names, so inserting one in the middle renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(Cases, SolveCommandLine, testing::ValuesIn(cases));

TEST(SolveCommandLinePictures, AnUnsolvedEquationGivesNoPicture) {
    TemporaryFolder folder;
    // sin(x)=1 is not polynomial in x, so the solver refuses it before there is a solution to
    // draw. The path is quoted because the arguments go through bash.
    Outcome r = vorn("-s 'sin(x)=1' --svg " + quote(folder.file("f.svg")));
    EXPECT_EQ(r.status, 1);
    // A part of the message is enough here; the rest of standard error may change without breaking
    // the test.
    EXPECT_NE(r.err.find("la dernière équation n'est pas résolue"), std::string::npos) << r.err;
}

TEST(SolveCommandLinePictures, TheSolutionIsDrawn) {
    // Declared before the run and destroyed at the end of the test: the folder must still exist
    // when the picture is read back.
    TemporaryFolder folder;
    Outcome r = vorn("-s 'x^2=2' --svg " + quote(folder.file("f.svg")));
    EXPECT_EQ(r.status, 0);
    // A missing file would read as an empty string, and both searches below would then fail.
    const std::string svg = fileText(folder.file("f.svg"));
    // x^2=2 has two roots, so the picture needs the word that joins them, with its blanks, as a
    // text of its own.
    EXPECT_NE(svg.find("> ou </text>"), std::string::npos);
    // The roots are -rac(2) and rac(2), and a root sign is drawn with lines, not with a character.
    EXPECT_NE(svg.find("<line"), std::string::npos);
}

} // namespace
