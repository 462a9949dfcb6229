// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/latex_writer.h"

#include <algorithm>
#include <string_view>

#include "display/usual_notation.h"
#include "display/writer_rules.h"
#include "tree/ansi.h"
#include "tree/function_table.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

// Writes an expression tree as a LaTeX math string in one recursive walk that appends to a single
// buffer, out. LatexWriter::node picks the form for a node's kind; operands go through child,
// which asks the placement rules for a fence and then calls node again. Two escapers serve math
// mode and text mode, the second also turning Windows-1252 into UTF-8. Two flags steer the walk:
// usual_ is fixed for a writer, while value_ is set during the right side of an approximation.
bool isAsciiLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Characters that both modes write as a backslash and the character.
bool isEscapedByBackslash(unsigned char c) {
    return c == '#' || c == '$' || c == '%' || c == '&' || c == '_' || c == '{' || c == '}';
}

// ASCII text for math mode.
std::string mathEscaped(std::string_view ansi) {
    std::string out;
    for (unsigned char c : ansi) {
        // The backslash is not in this set, so it is not doubled: '_' gives \_ here and below,
        // while '\' goes to its own command. The empty braces end a command's name, so a~b gives
        // a\sim{}b and the b is not read into the name.
        if (isEscapedByBackslash(c)) out += '\\';
        if (c == '\\')
            out += "\\backslash{}";
        else if (c == '~')
            out += "\\sim{}";
        else if (c == '^')
            out += "\\hat{}";
        else if (IsUnprintableAnsi(c))
            out += '?';
        else
            out += static_cast<char>(c);
    }
    return out;
}

// The ASCII characters that text mode writes otherwise.
constexpr TEscape TextEscapes[] = {
    {'#', "\\#"},
    {'$', "\\$"},
    {'%', "\\%"},
    {'&', "\\&"},
    {'_', "\\_"},
    {'{', "\\{"},
    {'}', "\\}"},
    {'\\', "\\textbackslash{}"},
    {'~', "\\textasciitilde{}"},
    {'^', "\\textasciicircum{}"},
    {'<', "\\textless{}"},
    {'>', "\\textgreater{}"},
    {'|', "\\textbar{}"},
    {'-', "-{}"}, // "--" would be a dash
};

// One ASCII character for text mode.
void appendTextCharacter(std::string& out, unsigned char c) {
    AppendEscapedAscii(out, c, TextEscapes);
}

// Windows-1252 text for text mode, as UTF-8.
std::string textEscaped(std::string_view ansi) {
    std::string out;
    AppendEscapedAnsi(out, ansi, appendTextCharacter);
    return out;
}

// Whether a node's box is taller than one line: a fraction, a power or a
// radical in it. Parentheses around tall contents stretch (\left( \right)).
bool isTall(const TNode* n) {
    // The node itself counts, then its descendants. An absolute value is tall through its argument
    // alone: abs(x) is low, abs(x^2) is tall.
    if (n->Kind == nkDivide || n->Kind == nkPower || isRoot(n)) return true;
    for (int i = 0; i < n->Count; ++i)
        if (isTall(n->Child[i])) return true;
    return false;
}

class LatexWriter {
  public:
    explicit LatexWriter(TWriting writing) : usual_(writing == TWriting::Usual) {}

    std::string out;

    void node(const TNode* n, bool leading) {
        switch (n->Kind) {
        case nkInteger:
            // A negative value is written bare, as -3; parentheses that its place calls for are
            // added by child.
            out += std::to_string(n->Value);
            return;
        case nkReal:
            return usual_ ? usualReal(n->Text) : real(n->Text, leading);
        case nkName:
            return name(n->Text);
        case nkError:
            math("\\text{", ErrorText, "}");
            return;
        case nkText:
            return text("\\text{", LongTextOf(n), "}");
        case nkFunction:
            return function(n);
        case nkDerivative:
            return derivative(n);
        case nkDivide:
            // Tested before anything is appended, since the minus has to stand ahead of \frac.
            if (usual_ && UsualStartsWithMinus(n->Child[0])) return negativeFraction(n);
            out += "\\frac{";
            child(n, 0, leading);
            out += "}{";
            child(n, 1, leading);
            out += '}';
            return;
        case nkPower:
            child(n, 0, leading);
            out += "^{";
            child(n, 1, leading);
            out += '}';
            return;
        default:
            // A node of a binary kind without two operands is written as its text, because binary
            // reads both children.
            if (IsBinaryKind(n->Kind) && n->Count == 2) return binary(n, leading);
            return text("\\text{", n->Text, "}");
        }
    }

  private:
    // 1,5 and 3,333333333·10¹² in the usual writing; a value (after ≈) has
    // at most ten significant digits.
    void usualReal(std::string_view text) {
        TUsualNumber number = UsualNumber(text, value_);
        if (number.Negative) out += '-';
        // A bare comma is punctuation in math mode and gets a space after it; the braces make it
        // an ordinary symbol, so 1,5 becomes 1{,}5.
        for (char c : number.Digits)
            out += c == ',' ? std::string("{,}") : std::string(1, c);
        if (number.Scientific) out += "\\cdot 10^{" + std::to_string(number.Exponent) + "}";
    }

    // (−3)/4 as −3/4, the minus before the bar.
    void negativeFraction(const TNode* n) {
        // The tree from UsualMagnitude must be freed here once written. It goes straight to node,
        // without a fence, because the bar already groups it: (-3)/4 gives -\frac{3}{4}.
        PNode positive = UsualMagnitude(n->Child[0]);
        out += "-\\frac{";
        node(positive, false);
        out += "}{";
        child(n, 1, false);
        out += '}';
        FreeTree(positive);
    }

    // A value beyond the fixed-point range has an exponent, 1.0E+30; LaTeX
    // would read the E as a name, so it is written 1.0\cdot 10^{30}, between
    // parentheses where it is a power's base or follows an operator.
    void real(std::string_view text, bool leading) {
        std::size_t e = text.find('E');
        if (e == std::string_view::npos) return math("", text, "");
        // 1.0E-05 splits into 1.0 and -05. The sign is set aside and leading zeros are dropped,
        // the last digit staying even if it is 0, which gives 1.0\cdot 10^{-5}.
        std::string_view exponent = text.substr(e + 1);
        bool negative = !exponent.empty() && exponent[0] == '-';
        if (!exponent.empty() && (exponent[0] == '+' || negative)) exponent.remove_prefix(1);
        while (exponent.size() > 1 && exponent[0] == '0')
            exponent.remove_prefix(1);
        if (leading) out += '(';
        math("", text.substr(0, e), "\\cdot 10^{");
        if (negative) out += '-';
        math("", exponent, "}");
        if (leading) out += ')';
    }

    void binary(const TNode* n, bool leading) {
        if (usual_ && n->Kind == nkTimes) return usualProduct(n, leading);
        child(n, 0, leading);
        switch (n->Kind) {
        case nkEqual:
            out += " = ";
            break;
        case nkApprox:
            out += " \\approx ";
            break;
        case nkEquivalent:
            out += " \\iff ";
            break;
        case nkNotEqual:
            out += " \\neq ";
            break;
        case nkJoin:
            // In math mode the word would lose its blanks and be set like a product of variables.
            text("\\text{", n->Text, "}");
            break;
        case nkTimes:
            out += "\\cdot ";
            break;
        default:
            // Plus and minus end here; node writes quotients and powers itself.
            out += KindChar[n->Kind];
        }
        child(n, 1, leading);
    }

    // −b for (−1)·b; 2x, 2ab, 3√2 side by side, 2·3 and x·2 with a dot.
    void usualProduct(const TNode* n, bool leading) {
        // The factor -1 is not written at all: the sign stands for it and the second factor
        // follows at once.
        if (NegatedFactor(n) != nullptr) {
            out += '-';
            return child(n, 1, false);
        }
        child(n, 0, leading);
        // endsWithControlWord looks at the end of out, so this choice must fall between the
        // writing of the two factors.
        if (!UsualJuxtaposed(n->Child[0], n->Child[1]))
            out += "\\cdot ";
        else if (endsWithControlWord())
            out += ' '; // \pi r, not \pir
        child(n, 1, leading);
    }

    bool endsWithControlWord() const {
        // Steps back over the letters at the end. With \pi it stops just after the backslash and
        // answers true; with 2x it stops after the 2 and answers false, as it does when out ends
        // in a digit or a brace.
        std::size_t k = out.size();
        while (k > 0 && isAsciiLetter(static_cast<unsigned char>(out[k - 1])))
            --k;
        return k < out.size() && k > 0 && out[k - 1] == '\\';
    }

    // Writes child index of parent, with the fence its place calls for.
    void child(const TNode* parent, int index, bool leading) {
        TChildPlace place =
            usual_ ? UsualPlaceChild(parent, index, leading) : PlaceChild(parent, index, leading);
        // The flag holds for the whole right side of the approximation, so usualReal sees it at
        // any depth. The old state is put back at the end, or numbers written later would be
        // treated as values too.
        bool value = value_;
        if (parent->Kind == nkApprox && index == 1) value_ = true;
        const TNode* c = parent->Child[index];
        // isTall walks the subtree, so it is skipped when there is no fence. Square brackets
        // stretch whatever they hold.
        bool tall = place.fence != TFence::None && isTall(c);
        if (place.fence == TFence::Brackets) out += "\\left[";
        if (place.fence == TFence::Parens) out += tall ? "\\left(" : "(";
        node(c, place.leading);
        if (place.fence == TFence::Brackets) out += "\\right]";
        if (place.fence == TFence::Parens) out += tall ? "\\right)" : ")";
        value_ = value;
    }

    void text(std::string_view open, std::string_view ansi, std::string_view close) {
        out += open;
        out += textEscaped(ansi);
        out += close;
    }

    void math(std::string_view open, std::string_view ansi, std::string_view close) {
        out += open;
        out += mathEscaped(ansi);
        out += close;
    }

    void name(const TText& name) {
        // A longer name needs \mathit to be set as one word, since math mode spaces bare letters
        // like a product. A name with bytes from 0x80 up goes through text mode, because
        // mathEscaped does not convert to UTF-8.
        if (name == PiName)
            out += "\\pi";
        else if (name.size() == 1 && isAsciiLetter(name[0]))
            out += name.view();
        else if (isAscii(name))
            math("\\mathit{", name, "}");
        else
            text("\\textit{", name, "}");
    }

    void functionName(const TText& name) {
        // The usual spelling comes before the function table's, and a name found in neither
        // becomes an \operatorname. In the design writing the result of the first lookup is
        // ignored.
        if (std::string_view usual = UsualLatexFunction(name.view()); usual_ && !usual.empty()) {
            out += usual;
        } else if (const TFunction* f = FindFunction(name.view())) {
            out += f->latex;
        } else if (isAscii(name)) {
            math("\\operatorname{", name, "}");
        } else {
            text("\\operatorname{\\text{", name, "}}");
        }
    }

    // \frac{d}{dx}\left(formula\right)
    void derivative(const TNode* n) {
        out += "\\frac{d}{d";
        name(n->Text);
        out += "}\\left(";
        child(n, 0, false);
        out += "\\right)";
    }

    // A call's arguments are always between parentheses.
    void function(const TNode* n) {
        // The radical and the bars group their argument themselves, so both cases return before a
        // name and parentheses are written.
        if (isRoot(n)) {
            out += "\\sqrt{";
            child(n, 0, false);
            out += '}';
            return;
        }
        if (isAbs(n)) {
            out += "\\left|";
            child(n, 0, false);
            out += "\\right|";
            return;
        }
        functionName(n->Text);
        bool tall = isTall(n);
        out += tall ? "\\left(" : "(";
        for (int i = 0; i < n->Count; ++i) {
            // The usual writing has commas inside numbers, so a semicolon parts the arguments: 1,5
            // and 2 would look like three arguments with commas.
            if (i > 0) out += usual_ ? "\\,;\\," : ",";
            child(n, i, false);
        }
        out += tall ? "\\right)" : ")";
    }

    bool usual_;
    bool value_ = false; // writing the value after ≈
};

} // namespace

std::string FormulaLatex(const TNode* root) {
    return FormulaLatex(root, TWriting::Design);
}

std::string FormulaLatex(const TNode* root, TWriting writing) {
    if (root == nullptr) return {};
    LatexWriter writer(writing);
    if (writing == TWriting::Design) {
        writer.node(root, false);
    } else {
        // The presented tree belongs to this function and is freed after the walk; root stays with
        // the caller.
        PNode presented = UsualPresentation(root);
        writer.node(presented, false);
        FreeTree(presented);
    }
    // out is a member, not a local variable, so without the move the string would be copied.
    return std::move(writer.out);
}

std::string MessageLatex(std::string_view utf8) {
    std::string out = "\\text{";
    // The message is already UTF-8, so it does not go through textEscaped, which takes
    // Windows-1252, but its ASCII characters get the same escapes: 50% gives \text{50\%}.
    AppendEscapedUtf8(out, utf8, appendTextCharacter);
    return out + '}';
}

} // namespace vorn
