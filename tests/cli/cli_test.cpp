// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as a script sees it: arguments in, one line per formula out,
// and the exit status.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "run_vorn.h"

namespace {

using namespace vorn_test;

// Runs the built program and compares what it prints and the status it ends with. A table covers
// the output forms, their combinations and bad usage; the tests after it cover standard input, the
// window, loaded libraries and picture files. Arguments are shell text, so the rows carry their
// own quotes. The expected statuses are 0 for success, 1 for a refused formula, 2 for bad usage or
// no display, 3 for an abandoned calculation and 4 for a failed read of standard input.
struct CliCase {
    std::string args;
    std::string out;
    int status;
    friend void PrintTo(const CliCase& c, std::ostream* os) { *os << c.args; }
};

class CommandLine : public testing::TestWithParam<CliCase> {};

TEST_P(CommandLine, PrintsOneLinePerFormulaAndItsStatus) {
    Outcome r = vorn(GetParam().args);
    EXPECT_EQ(r.out, GetParam().out) << GetParam().args;
    EXPECT_EQ(r.status, GetParam().status) << GetParam().args;
}

// A bare -- ends the options, so the -x after it is a formula, whereas -12 is taken as a formula
// without it. A refused formula does not stop the run: '' then 1+2 prints the error and then 1+2,
// with status 1. A division by zero is a result like another, ERREUR with status 0. Bad usage
// leaves standard output empty, and --steps counts as bad usage unless -x is given too.
const CliCase cases[] = {
    {"'a+b*c^d' 'a-(b-c)' '(a-b)-c'", "a+b*c^d\na-(b-c)\na-b-c\n", 0},
    {"-t 'a+b*c^d' -- -x", "+(a, *(b, ^(c, d)))\n*(-1, x)\n", 0},
    {"--tree '.5+été'", "+(\".5\", été)\n", 0},
    {"'' 1+2", "Erreur 7 : Expression attendue.\n1+2\n", 1},
    {"'1 + 2'", "Erreur 5 : Opération attendue.\n", 1},
    {"-x 360 1+1 1/0", "360 = 2^3*(3^2*5)\n1+1 = 2\n1/0 = ERREUR\n", 0},
    {"-x -t 360", "=(360, *(^(2, 3), *(^(3, 2), 5)))\n", 0},
    {"-x x=2", "x = 2\n", 0},
    {"-a pi x+1", "pi ≈ 3.14159265\nx+1\n", 0},
    {"--approx --tree pi", "~(pi, 3.14159265)\n", 0},
    {"-x -- -x", "(-1)*x = (-1)*x\n", 0},
    {"-x -12 '-(1+2)'", "(-12) = (-1)*(2^2*3)\n(-1)*(1+2) = (-3)\n", 0},
    {"--version", "Programme Vorn 1.1\n", 0},
    {"-xa 1/2+1/3 x+1 1/0 x=2", "1/2+1/3 = 5/6 ≈ 0.83333333\nx+1 = x+1\n1/0 = ERREUR\nx = 2\n", 0},
    {"-a -x 2/3-5/6", "2/3-5/6 = (-1)/6 ≈ (-0.16666667)\n", 0},
    {"-t -xa 1/2", "~(=(/(1, 2), /(1, 2)), 0.50000000)\n", 0},
    {"--latex -x 1/2+1/3 'rac(8)'",
     "\\frac{1}{2}+\\frac{1}{3} = \\frac{5}{6}\n\\sqrt{8} = 2\\cdot "
     "\\sqrt{2}\n",
     0},
    {"--latex -xa 1/2+1/3", "\\frac{1}{2}+\\frac{1}{3} = \\frac{5}{6} \\approx 0.83333333\n", 0},
    {"--mathml -xa 2/4",
     "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mrow><mrow><mfrac>"
     "<mn>2</mn><mn>4</mn></mfrac><mo>=</mo><mfrac><mn>1</mn><mn>2</mn>"
     "</mfrac></mrow><mo>≈</mo><mn>0.50000000</mn></mrow></math>\n",
     0},
    // A refused formula's line is LaTeX or MathML too.
    {"--latex 1+ '1 2'",
     "\\text{Erreur 7 : Expression attendue.}\n\\text{Erreur 5 : Opération attendue.}\n",
     1},
    {"--mathml 1+",
     "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><merror><mtext>Erreur 7 : "
     "Expression attendue.</mtext></merror></math>\n",
     1},
    {"--latex -x '(a+b)^100'", "\\text{Plus de mémoire.}\n", 3},
    {"--souple -x 2x+x '1,5+2' 'max(1,5)' '√12' 'x²*x'",
     "2*x+x = 3*x\n1.50000000+2 = 7/2\nmax(1,5) = 5\nrac(12) = 2*rac(3)\nx^2*x = x^3\n",
     0},
    {"--souple 'a b' '2+√'", "a*b\nCaractère non reconnu : « √ » (U+221A).\n", 1},
    {"-x 2x", "Erreur 5 : Opération attendue.\n", 1},
    {"--usuel --latex -xa '(a+b)^2' 1.5/3",
     "(a+b)^{2} = a^{2}+2ab+b^{2}\n\\frac{1{,}5}{3} = \\frac{1}{2} \\approx 0{,}5\n",
     0},
    {"-x", "", 2},
    {"-q 1", "", 2},
    {"--latex --mathml 1", "", 2},
    {"-t --mathml 1", "", 2},
    {"--png", "", 2},
    {"-x --steps '(a+b)^2' 7 x=1",
     "(a+b)^2 = 2*a*b+a^2+b^2\n"
     "  Identité remarquable : 2*a*b+a^2+b^2\n"
     "7 = 7\nx = 1\n",
     0},
    // The line joins the formula's and the result's texts that the steps hold.
    {"-x --steps 1/0 b+a",
     "1/0 = ERREUR\n"
     "  Erreur de calcul (division par zéro) : ERREUR\n"
     "b+a = a+b\n"
     "  Termes rangés : a+b\n",
     0},
    {"-xa --steps 1/2+1/3",
     "1/2+1/3 = 5/6 ≈ 0.83333333\n"
     "  Réduction au même dénominateur : 3/6+2/6\n"
     "  Fractions additionnées : 5/6\n",
     0},
    {"--steps 1+1", "", 2},
    {"-a --steps 1+1", "", 2},
};

INSTANTIATE_TEST_SUITE_P(Cases, CommandLine, testing::ValuesIn(cases));

// With no argument at all the program is asked for its window, so this needs no formula to fail.
TEST(CommandLineWindow, WithoutADisplayTheWindowIsNotOpened) {
    Outcome r = vorn("", "");
    EXPECT_EQ(r.status, 2);
}

// A DISPLAY left from a closed session made Qt abort (status 134).
TEST(CommandLineWindow, ADisplayThatDoesNotAnswerIsNoDisplay) {
    // The other two variables are removed so that DISPLAY alone decides: either could let Qt
    // choose a platform that does not need that display.
    Outcome r = runShell("env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:9999 " +
                         std::string(VORN_PROGRAM));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err,
              "vorn : aucun affichage pour ouvrir la fenêtre ; en ligne de commande : "
              "vorn --help\n");
}

// The text modes start without Qt; the window program, which has it, is
// started only for the window or a PNG picture.
TEST(CommandLineWindow, TheTextModesDoNotLoadQt) {
    // LD_DEBUG=libs makes the dynamic loader log each library's initialisation on standard error.
    // The order of the redirections matters: standard error goes to the pipe first, then the
    // answers are dropped. The other way round both would be dropped, and the count would be 0
    // whatever was loaded.
    const std::string command = "LD_DEBUG=libs " + std::string(VORN_PROGRAM) +
                                " -x 1+1 2>&1 >/dev/null | grep -c 'calling init:.*libQt'";
    FILE* pipe = popen(command.c_str(), "r");
    // Starts empty so that a read that gives nothing fails the comparison with "0\n" below.
    char count[16] = "";
    std::fgets(count, sizeof count, pipe);
    pclose(pipe);
    EXPECT_STREQ(count, "0\n");
}

TEST(CommandLineHelp, DashHIsTheLongHelp) {
    Outcome shortHelp = vorn("-h");
    EXPECT_EQ(shortHelp.out, vorn("--help").out);
    // Searching backwards from position 0 can only match at the very start, so this tests a
    // prefix.
    EXPECT_EQ(shortHelp.out.rfind("Usage : vorn", 0), 0u) << shortHelp.out;
    EXPECT_EQ(shortHelp.status, 0);
}

TEST(CommandLineInput, ReadsStandardInputLineByLine) {
    // The - stands in the order of the arguments, so 2+2 is answered after the whole input. The
    // empty third line counts as a formula and gets its own error, and the carriage return after
    // 3*4 is not part of the formula.
    Outcome r = vorn("-x - 2+2", "1/2+1/3\n(1\n\n3*4\r\n");
    EXPECT_EQ(r.out,
              "1/2+1/3 = 5/6\nErreur 8 : Erreur de parenthèse.\nErreur 7 : Expression "
              "attendue.\n3*4 = 12\n2+2 = 4\n");
    EXPECT_EQ(r.status, 1);
}

// A program that drives vorn through a pipe reads each answer before it
// writes the next formula (the read gives up after 10 s rather than hang).
TEST(CommandLineInput, AnswersEachLineBeforeTheInputEnds) {
    // V[1] writes to the program's input and V[0] reads its output. The second formula is sent
    // only after the first read, so answers held back until the input ended would leave a empty
    // after the 10 seconds. Closing V[1] ends the input, which lets wait return.
    Outcome r = runShell("coproc V { VORN -x -; }; echo 1+1 >&${V[1]}; read -t 10 -r a <&${V[0]}; "
                         "echo 2+2 >&${V[1]}; read -t 10 -r b <&${V[0]}; echo \"$a|$b\"; "
                         "exec {V[1]}>&-; wait");
    EXPECT_EQ(r.out, "1+1 = 2|2+2 = 4\n");
}

TEST(CommandLineInput, AReadErrorKeepsTheAnswersGiven) {
    TemporaryFolder folder;
    // The shell can open a folder for reading, but reading from it then fails, so the error comes
    // after 1+1 has been answered.
    Outcome r = vorn("-x 1+1 - < " + folder.path());
    EXPECT_EQ(r.out, "1+1 = 2\n");
    EXPECT_EQ(r.status, 4);
}

TEST(CommandLineInput, RefusesAFormulaOfMoreThan255Characters) {
    std::string sum = "x";
    for (int i = 0; i < 127; ++i)
        sum += "+x"; // 255 characters
    // The first formula has 1 + 127 * 2 = 255 characters and is accepted. The second has 256 and
    // also ends in a bare +, yet the message expected is the one about length.
    Outcome r = vorn(quote(sum) + " " + quote(sum + "+") + " 1");
    EXPECT_EQ(r.out, sum + "\nFormule trop longue : 255 caractères au plus.\n1\n");
    EXPECT_EQ(r.status, 1);
}

TEST(CommandLineLimits, AnAbandonedCommandPrintsItsMessageAndGoesOn) {
    Outcome r = vorn("-x '(a+b)^100' 1+1");
    EXPECT_EQ(r.out, "Plus de mémoire.\n1+1 = 2\n");
    // The status stays 3 although the formula after the abandoned one succeeds.
    EXPECT_EQ(r.status, 3);
}

TEST(CommandLinePictures, WritesThePictureOfTheLastFormulaAfterTheCommand) {
    TemporaryFolder folder;
    std::string svg = folder.file("f.svg");
    std::string png = folder.file("f.png");
    // Both ways of giving a file name are used, with a space and with an equals sign.
    Outcome r = vorn("-x --svg " + svg + " --png=" + png + " 1/2+1/3");
    EXPECT_EQ(r.out, "1/2+1/3 = 5/6\n");
    EXPECT_EQ(r.status, 0);
    std::string text = fileText(svg);
    EXPECT_EQ(text.rfind("<?xml", 0), 0u);
    EXPECT_NE(text.find(">=</text>"), std::string::npos) << text; // the equation's sign
    // The digit 5 occurs only in the result, 5/6, so the picture holds the answer as well as the
    // formula.
    EXPECT_NE(text.find(">5</text>"), std::string::npos);
    // These eight bytes are the signature that opens a PNG file.
    EXPECT_EQ(fileText(png).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

// A picture makes the program start Qt, which sets the user's locale: under a
// comma locale the decimals must still be written and read with their point.
TEST(CommandLinePictures, DecimalsKeepTheirPointWhenAPictureIsWritten) {
    TemporaryFolder folder;
    std::string png = folder.file("f.png");
    // Covers both directions: 1.5 must be read whole to give 3*x/2, and it must be printed back as
    // 1.50000000.
    Outcome exact = vorn("-x --png " + png + " 1.5*x 0.1+0.2");
    EXPECT_EQ(exact.out, "1.50000000*x = 3*x/2\n0.10000000+0.20000000 = 3/10\n");
    Outcome approx = vorn("-a --png " + png + " 0.1+0.2");
    EXPECT_EQ(approx.out, "0.10000000+0.20000000 ≈ 0.30000000\n");
}

TEST(CommandLinePictures, ARefusedFormulaGivesNoPicture) {
    TemporaryFolder folder;
    std::string svg = folder.file("f.svg");
    Outcome r = vorn("--svg " + svg + " '1+'");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(fileText(svg).empty());
}

} // namespace
