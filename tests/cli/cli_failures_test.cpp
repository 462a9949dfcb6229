// SPDX-License-Identifier: GPL-3.0-or-later
// Every failure of the command line is said: a French message on standard
// error, a status other than 0, and no picture file touched.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "run_vorn.h"

namespace {

using namespace vorn_test;

struct FailureCase {
    std::string command; // VORN stands for the program, DIR for a test folder
    int status;
    std::string message; // a part of standard error
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.command; }
};

// The command with DIR standing for the folder, and OTHER for a command that
// runs the rest as a user who is not root (nothing when the tests are not
// run by root), for whom permissions hold.
std::string otherUser() {
    return getuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
}

// Whether that user can run the program: not when the build lies in a folder
// only its owner may enter (a package build's temporary folder).
bool otherUserRunsTheProgram() {
    return getuid() != 0 || std::system((otherUser() + " test -x " VORN_PROGRAM).c_str()) == 0;
}

std::string withDir(std::string s, const std::string& dir) {
    for (std::size_t at = 0; (at = s.find("DIR", at)) != std::string::npos; at += dir.size())
        s.replace(at, 3, dir);
    const std::string other = otherUser();
    for (std::size_t at = 0; (at = s.find("OTHER", at)) != std::string::npos; at += other.size())
        s.replace(at, 5, other);
    return s;
}

// An old picture in DIR/old, and the folder DIR/folder.
class CommandLineFailures : public testing::TestWithParam<FailureCase> {
  protected:
    void SetUp() override {
        std::system(withDir("mkdir -p DIR/folder && echo old > DIR/old").c_str());
    }
    std::string withDir(const std::string& s) const { return ::withDir(s, folder_.path()); }

  private:
    TemporaryFolder folder_;
};

TEST_P(CommandLineFailures, SayWhyEndWithAStatusAndLeaveTheOldPicture) {
    if (GetParam().command.find("OTHER") != std::string::npos && !otherUserRunsTheProgram())
        GTEST_SKIP() << "a user who is not root cannot reach the program here";
    Outcome r = runShell(withDir(GetParam().command));
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_NE(r.err.find(withDir(GetParam().message)), std::string::npos) << r.err;
    EXPECT_EQ(r.err.rfind("vorn : ", 0), 0u) << r.err;
    EXPECT_EQ(fileText(withDir("DIR/old")), "old\n");
    EXPECT_NE(std::system(withDir("ls -A DIR | grep -q vorn-").c_str()), 0)
        << "a temporary file left behind";
}

const FailureCase FailureCases[] = {
    // Standard output and input.
    {"VORN -x 1+1 >/dev/full", 4, "impossible d'écrire sur la sortie standard : disque plein"},
    {"VORN --help >/dev/full", 4, "impossible d'écrire sur la sortie standard : disque plein"},
    {"VORN 1 >&-", 4, "impossible d'écrire sur la sortie standard : flux fermé"},
    {"yes 1+1 | head -n 100000 | VORN -x - | true; exit ${PIPESTATUS[2]}",
     4,
     "sortie standard : le lecteur a fermé le tube"},
    {"VORN - < DIR", 4, "impossible de lire l'entrée standard : c'est un dossier"},
    // Pictures: one wording for both, with the system's reason.
    {"VORN --svg DIR/missing/f.svg 1",
     1,
     "impossible d'écrire l'image DIR/missing/f.svg : dossier inexistant"},
    {"VORN --png DIR/missing/f.png 1",
     1,
     "impossible d'écrire l'image DIR/missing/f.png : dossier inexistant"},
    {"VORN --svg DIR/folder 1", 1, "impossible d'écrire l'image DIR/folder : c'est un dossier"},
    {"VORN --png DIR/folder/ 1", 1, "impossible d'écrire l'image DIR/folder/ : c'est un dossier"},
    // A folder that takes no new file.
    {"VORN --svg /proc/version 1",
     1,
     "impossible d'écrire l'image /proc/version : permission refusée"},
    // A read-only file in a folder that takes new files is not replaced.
    {"chmod 444 DIR/old && chmod 777 DIR && OTHER VORN --svg DIR/old 1",
     1,
     "impossible d'écrire l'image DIR/old : permission refusée"},
    {"VORN --svg /dev/full 1", 1, "impossible d'écrire l'image /dev/full : disque plein"},
    // A full disk as a file size limit of 0, standard error through a pipe.
    {"{ ulimit -f 0; VORN --svg DIR/old 1; } 2>&1 >/dev/null | cat >&2; exit ${PIPESTATUS[0]}",
     1,
     "impossible d'écrire l'image DIR/old : fichier trop grand"},
    {"{ ulimit -f 0; VORN --png DIR/old 1; } 2>&1 >/dev/null | cat >&2; exit ${PIPESTATUS[0]}",
     1,
     "impossible d'écrire l'image DIR/old : fichier trop grand"},
    // No picture of a formula that was not calculated.
    {"VORN --svg DIR/old 1+2 '1+'",
     1,
     "aucune image écrite : la dernière formule n'a pas pu être lue"},
    {"VORN --png DIR/old '√2'", 1, "aucune image écrite : la dernière formule n'a pas pu être lue"},
    {"VORN -x --svg DIR/old '(a+b)^100'",
     3,
     "aucune image écrite : le calcul de la dernière formule a été abandonné (Plus de mémoire.)"},
    // Bad usage.
    {"VORN --png '' 1", 2, "l'option --png attend un nom de fichier non vide"},
    {"VORN --svg= 1", 2, "l'option --svg attend un nom de fichier non vide"},
    {"cd DIR && VORN --png f --svg ./f 1",
     2,
     "--png et --svg ne peuvent pas écrire le même fichier f"},
    {"cd DIR && ln -s old link && VORN --png link --svg old 1",
     2,
     "--png et --svg ne peuvent pas écrire le même fichier link"},
    {"cd DIR && ln old hard && VORN --png old --svg hard 1",
     2,
     "--png et --svg ne peuvent pas écrire le même fichier old"},
    {"cd DIR && VORN --pdf old --svg ./old 1",
     2,
     "--svg et --pdf ne peuvent pas écrire le même fichier ./old"},
    {"cd DIR && VORN --png=old --pdf=old 1",
     2,
     "--png et --pdf ne peuvent pas écrire le même fichier old"},
    {"VORN --pdf= 1", 2, "l'option --pdf attend un nom de fichier non vide"},
    {"VORN 1 --pdf", 2, "l'option --pdf attend un nom de fichier"},
    {"VORN --pdf DIR/missing/f.pdf 1",
     1,
     "impossible d'écrire l'image DIR/missing/f.pdf : dossier inexistant"},
    // The textbook picture without its font (V""ORN: the variable's name
    // is not the program's place holder).
    {"env V\"\"ORN_MATH_FONT=/nonexistent VORN --usuel --svg DIR/old 1",
     1,
     "police mathématique introuvable : installez fonts-texgyre-math"},
    {"env V\"\"ORN_MATH_FONT=DIR/old VORN --usuel -x --png DIR/old --pdf DIR/old.pdf 1",
     1,
     "police mathématique introuvable : installez fonts-texgyre-math"},
};

INSTANTIATE_TEST_SUITE_P(Failures, CommandLineFailures, testing::ValuesIn(FailureCases));

struct LineCase {
    std::string command; // VORN stands for the program
    std::string out;
    int status;
    friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.command; }
};

class RefusedLines : public testing::TestWithParam<LineCase> {};

// A formula that cannot be taken gives its line of explanation and status 1;
// the next one goes on.
TEST_P(RefusedLines, GiveTheirMessageAndGoOn) {
    Outcome r = runShell(GetParam().command);
    EXPECT_EQ(r.out, GetParam().out);
    EXPECT_EQ(r.status, GetParam().status);
}

const LineCase LineCases[] = {
    {"printf '1+\\0002\\n' | VORN - 1", "Erreur 5 : Opération attendue.\n1\n", 1},
    {"{ head -c 100000 /dev/zero | tr '\\0' x; echo; echo '2*3'; } | VORN -x - 1+1",
     "Formule trop longue : 255 caractères au plus.\n2*3 = 6\n1+1 = 2\n",
     1},
    {"VORN '√2' 1", "Caractère non reconnu : « √ » (U+221A).\n1\n", 1},
    {"VORN $'\\xff'", "Caractère non reconnu : le texte n'est pas en UTF-8.\n", 1},
    // Characters that do not print are named by their code alone.
    {"VORN $'\\xe2\\x80\\xae1' $'\\xc2\\x9b'",
     "Caractère non reconnu : U+202E.\nCaractère non reconnu : U+009B.\n",
     1},
    // A byte-order mark opens standard input: it is not part of the formula.
    {"printf '\\357\\273\\2771+1\\n' | VORN -x -", "1+1 = 2\n", 0},
    {"VORN -x '2×3−1÷4·π'", "2*3-1/4*pi = (24-pi)/4\n", 0},
};

INSTANTIATE_TEST_SUITE_P(Lines, RefusedLines, testing::ValuesIn(LineCases));

// A target that is not a plain file is written through, never replaced by one:
// a link stays a link, a FIFO a FIFO, a device a device.
class PictureTargets : public testing::TestWithParam<LineCase> {};

TEST_P(PictureTargets, AreWrittenThroughAndKeepTheirKind) {
    TemporaryFolder folder;
    Outcome r = runShell(withDir(GetParam().command, folder.path()));
    EXPECT_EQ(r.out, GetParam().out) << r.err;
    EXPECT_EQ(r.status, GetParam().status);
}

const LineCase TargetCases[] = {
    {"cd DIR && echo old > f && ln -s f link && VORN --svg link 1 && test -L link && "
     "head -c 5 f",
     "1\n<?xml",
     0},
    {"cd DIR && mkdir sub && ln -s sub/new link && VORN --svg link 1 && test -L link && "
     "head -c 5 sub/new",
     "1\n<?xml",
     0},
    {"cd DIR && mkfifo fifo && { head -c 5 fifo & } && VORN --svg fifo 1 && wait && test -p fifo",
     "1\n<?xml",
     0},
    {"VORN --svg /dev/null 1 && test -c /dev/null && echo device", "1\ndevice\n", 0},
};

INSTANTIATE_TEST_SUITE_P(Targets, PictureTargets, testing::ValuesIn(TargetCases));

TEST(CommandLineQt, SaysNothingInEnglishWithAPicture) {
    TemporaryFolder folder;
    const std::string png = folder.file("f.png");
    Outcome r = vorn("--png " + png + " 1+2");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(fileText(png).substr(0, 4), "\x89PNG");
}

} // namespace
