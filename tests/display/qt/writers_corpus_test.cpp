// SPDX-License-Identifier: GPL-3.0-or-later
// The writers over the corpus: every formula, its exact result and the value
// of that result, as LaTeX that compiles (balanced, escaped, known commands)
// and as MathML that an XML parser reads.
#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "approx/evaluate_real.h"
#include "display/latex_writer.h"
#include "display/mathml_writer.h"
#include "exact/exact_command.h"
#include "reader/reader.h"
#include "tree/command.h"
#include "tree/node_store.h"

namespace vorn {
namespace {

// Names with every character that LaTeX or XML treats specially, in names
// and in calls, with and without characters beyond ASCII.
const char* const HostileNames[] = {"!\"#$%&'.;<>?+@[\\]_`{|}~\x7F",
                                    "\xE9\x80\x9C\x81_{&<+x}_#(\xE0$,%)^a<b"};

// The corpus formulas and the hostile names, as read, then as formula =
// result ≈ value.
std::vector<PNode> corpusTrees() {
    std::vector<PNode> trees;
    auto add = [&trees](PNode read) {
        TCommand command;
        // CalculateFormula works on the tree it is given, so the copy is taken first to keep the
        // formula as it was read. Each call of add thus yields two trees, which the caller has to
        // free.
        trees.push_back(CopyTree(read));
        CalculateFormula(command, read);
        TReal value = 0;
        // The right side is taken as a result only once the root is known to be an equation. A
        // result without a real value stays formula = result. After the join the old root is a
        // child, so read must move on to the new one.
        if (read->Kind == nkEqual && EvaluateReal(command, read->Child[1], value))
            read = JoinNodes(read, nkApprox, NewReal(value));
        trees.push_back(read);
    };
    for (const char* name : HostileNames) {
        PNode read = ReadFormula(name);
        EXPECT_NE(read, nullptr) << name;
        // The expectation above reports a refused name but does not stop, hence this second test
        // before the tree is used.
        if (read != nullptr) add(read);
    }
    std::ifstream in(VORN_TEST_CORPUS);
    // Lines that the reader refuses are skipped. A file that cannot be opened gives no lines and
    // no message here; the count in the test below notices it.
    for (std::string line; std::getline(in, line);)
        if (PNode read = ReadFormula(line)) add(read);
    return trees;
}

// The complete list of command words that latexProblem accepts. It is looked up before \left and
// \right are treated, so they must be in it too, and a command newly used by the writers has to be
// added.
const std::set<std::string> LatexCommands = {"frac",
                                             "sqrt",
                                             "left",
                                             "right",
                                             "cdot",
                                             "approx",
                                             "pi",
                                             "text",
                                             "textit",
                                             "mathit",
                                             "operatorname",
                                             "backslash",
                                             "sim",
                                             "hat",
                                             "textbackslash",
                                             "textasciitilde",
                                             "textasciicircum",
                                             "textless",
                                             "textgreater",
                                             "textbar",
                                             "arccos",
                                             "arcsin",
                                             "arctan",
                                             "arg",
                                             "cos",
                                             "cosh",
                                             "cot",
                                             "coth",
                                             "csc",
                                             "deg",
                                             "det",
                                             "dim",
                                             "exp",
                                             "gcd",
                                             "hom",
                                             "inf",
                                             "ker",
                                             "lg",
                                             "ln",
                                             "log",
                                             "max",
                                             "min",
                                             "sec",
                                             "sin",
                                             "sinh",
                                             "sup",
                                             "tan",
                                             "tanh"};

// A command word ends at the first character that is not an ASCII letter, so a digit or a brace
// closes it.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// What would keep the LaTeX from compiling, or "" when nothing does: an
// unknown command, a special character left bare, unbalanced braces or
// \left \right, a character beyond ASCII outside text mode.
std::string latexProblem(const std::string& s) {
    // The first entry stands for the text outside all braces. It is never closed in balanced
    // input, so a size of 1 at the end means that every brace has its partner.
    std::vector<bool> textGroup{false}; // per open brace: inside \text or \textit
    bool textNext = false;
    int fences = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '\\') {
            std::size_t end = i + 1;
            while (end < s.size() && isLetter(s[end]))
                ++end;
            std::string word = s.substr(i + 1, end - i - 1);
            if (word.empty()) {
                if (end >= s.size() || std::string("#$%&_{}").find(s[end]) == std::string::npos)
                    return "bad control symbol at " + std::to_string(i);
                // The loop's own step then passes the escaped character, so \{ opens no group and
                // \_ is not taken for a bare underscore.
                i = end;
                continue;
            }
            if (!LatexCommands.count(word)) return "unknown command \\" + word;
            if (word == "left" || word == "right") {
                std::string allowed = word == "left" ? "([|" : ")]|";
                if (end >= s.size() || allowed.find(s[end]) == std::string::npos)
                    return "\\" + word + " without a delimiter";
                fences += word == "left" ? 1 : -1;
                // Checked at once, because a \right followed by its \left would still add up to 0
                // at the end.
                if (fences < 0) return "\\right before its \\left";
                ++end;
            }
            textNext = word == "text" || word == "textit";
            // The loop adds one, so the next character read is the one at end. For \frac{ at
            // position 0, end is 5, i becomes 4 and the brace at 5 comes next.
            i = end - 1;
            continue;
        }
        if (c == '{') {
            // A group is in text mode when it follows \text or \textit directly, or when the group
            // around it is, so inner braces do not end the mode.
            textGroup.push_back(textNext || textGroup.back());
        } else if (c == '}') {
            textGroup.pop_back();
            // The first entry has been closed, so there are more closing than opening braces.
            // Returning here also keeps back() from being called on an empty vector.
            if (textGroup.empty()) return "unbalanced }";
        } else if (std::string("#$%&~_").find(c) != std::string::npos) {
            return std::string("bare ") + c;
        } else if (c == '^' && (i + 1 >= s.size() || s[i + 1] != '{')) {
            // Stricter than TeX, which accepts x^2: the writers put every exponent in braces.
            return "^ without a group";
        } else if (static_cast<unsigned char>(c) >= 0x80 && !textGroup.back()) {
            // The cast matters where char is signed, as bytes from 0x80 up would be negative
            // there. Both bytes of a UTF-8 é, C3 and A9, are caught outside a text group.
            return "non-ASCII character in math mode";
        }
        textNext = false;
    }
    if (textGroup.size() != 1) return "unbalanced {";
    return fences == 0 ? "" : "unbalanced \\left";
}

// What keeps the MathML from being one <math> element with well-formed
// layout elements, or "" when nothing does.
std::string mathmlProblem(const std::string& s) {
    if (s.find('\n') != std::string::npos) return "more than one line";
    QXmlStreamReader xml(QString::fromStdString(s));
    // One count per open element, with a first entry for the document itself, so front() ends as
    // the number of outermost elements.
    std::vector<int> children{0};
    std::vector<QString> names;
    // atEnd() is also true after an error, so malformed input ends the loop and is reported by
    // hasError() below.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // With no element open this is the outermost one, which must be math in the MathML
            // namespace.
            if (names.empty() && (xml.name() != u"math" ||
                                  xml.namespaceUri() != u"http://www.w3.org/1998/Math/MathML"))
                return "not a MathML math element";
            // The element is counted for its parent before it gets a count of its own.
            ++children.back();
            children.push_back(0);
            names.push_back(xml.name().toString());
        } else if (xml.isEndElement()) {
            int count = children.back();
            children.pop_back();
            QString name = names.back();
            names.pop_back();
            // A fraction and a power each take exactly two children, so a part made of several
            // elements needs an mrow around it. XML itself would accept any number.
            if ((name == u"mfrac" || name == u"msup") && count != 2)
                return name.toStdString() + " without two children";
        }
    }
    if (xml.hasError()) return xml.errorString().toStdString();
    return children.front() == 1 ? "" : "not one element";
}

TEST(WritersOverTheCorpus, LatexCompilesAndMathmlParses) {
    std::vector<PNode> trees = corpusTrees();
    // The two hostile names alone give four trees, so a corpus that was not read cannot pass.
    ASSERT_GT(trees.size(), 100u) << "corpus not found: " << VORN_TEST_CORPUS;
    for (PNode tree : trees) {
        std::string latex = FormulaLatex(tree);
        // These expectations do not stop the test: one run shows each failing tree, and every tree
        // is still freed.
        EXPECT_EQ(latexProblem(latex), "") << latex;
        std::string mathml = FormulaMathml(tree);
        EXPECT_EQ(mathmlProblem(mathml), "") << mathml;
        FreeTree(tree);
    }
}

// The checks themselves catch what they are for.
TEST(WritersOverTheCorpus, TheChecksRefuseBrokenOutput) {
    // The samples aim at different refusals. In }{ the braces are equal in number but in the wrong
    // order, and \left(x lacks its \right.
    for (const char* bad : {"\\frac{1}{2", "a_1", "\\foo x", "\\left(x", "x^2", "\xC3\xA9", "}{"})
        EXPECT_NE(latexProblem(bad), "") << bad;
    // Correct output must pass as well, or a check that refused everything would satisfy the loop
    // above.
    EXPECT_EQ(latexProblem("\\textit{\xC3\xA9\\_1}+\\left[\\frac{a}{b}\\right]^{2}"), "");
    // An entity that XML does not define, a math element without its namespace, and a fraction
    // with one child.
    for (const char* bad :
         {"<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mi>&InvisibleTimes;"
          "</mi></math>",
          "<math><mi>x</mi></math>",
          "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mfrac><mn>1</mn>"
          "</mfrac></math>"})
        EXPECT_NE(mathmlProblem(bad), "") << bad;
}

} // namespace
} // namespace vorn
