#include "display/latex_writer.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "display/writer_rules.h"
#include "tree/ansi.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

// The names of functions that LaTeX writes with a command of their own.
constexpr std::array<std::string_view, 28> LatexFunctions = {
    "arccos", "arcsin", "arctan", "arg", "cos",  "cosh", "cot", "coth", "csc", "deg",
    "det",    "dim",    "exp",    "gcd", "hom",  "inf",  "ker", "lg",   "ln",  "log",
    "max",    "min",    "sec",    "sin", "sinh", "sup",  "tan", "tanh"};

bool isKnownFunction(std::string_view name) {
    return std::find(LatexFunctions.begin(), LatexFunctions.end(), name) != LatexFunctions.end();
}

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

// Windows-1252 text for text mode, as UTF-8.
std::string textEscaped(std::string_view ansi) {
    std::string out;
    for (unsigned char c : ansi) {
        if (isEscapedByBackslash(c)) out += '\\';
        switch (c) {
        case '\\':
            out += "\\textbackslash{}";
            break;
        case '~':
            out += "\\textasciitilde{}";
            break;
        case '^':
            out += "\\textasciicircum{}";
            break;
        case '<':
            out += "\\textless{}";
            break;
        case '>':
            out += "\\textgreater{}";
            break;
        case '|':
            out += "\\textbar{}";
            break;
        default:
            if (IsUnprintableAnsi(c))
                out += '?';
            else
                out += AnsiToUtf8(std::string_view(reinterpret_cast<const char*>(&c), 1));
        }
    }
    return out;
}

class LatexWriter {
  public:
    std::string out;

    // Writes a node; returns whether its box is taller than one line (a
    // fraction, a power or a radical in it), which calls for \left \right.
    bool node(const TNode* n, bool leading) {
        switch (n->Kind) {
        case nkInteger:
            out += std::to_string(n->Value);
            return false;
        case nkReal:
            out += mathEscaped(n->Text);
            return false;
        case nkName:
            name(n->Text);
            return false;
        case nkError:
            out += "\\text{ERREUR}";
            return false;
        case nkText:
            out += "\\text{" + textEscaped(LongTextOf(n)) + "}";
            return false;
        case nkFunction:
            return function(n);
        case nkDivide:
            out += "\\frac{";
            child(n, 0, leading);
            out += "}{";
            child(n, 1, leading);
            out += '}';
            return true;
        case nkPower:
            child(n, 0, leading);
            out += "^{";
            child(n, 1, leading);
            out += '}';
            return true;
        default:
            if (!IsBinaryKind(n->Kind) || n->Count != 2) {
                out += "\\text{" + textEscaped(n->Text) + "}";
                return false;
            }
            return binary(n, leading);
        }
    }

  private:
    bool binary(const TNode* n, bool leading) {
        bool tall = child(n, 0, leading);
        switch (n->Kind) {
        case nkEqual:
            out += " = ";
            break;
        case nkApprox:
            out += " \\approx ";
            break;
        case nkTimes:
            out += "\\cdot ";
            break;
        default:
            out += KindChar[n->Kind];
        }
        return child(n, 1, leading) || tall;
    }

    // Writes child index of parent, with the fence its place calls for.
    bool child(const TNode* parent, int index, bool leading) {
        TChildPlace place = PlaceChild(parent, index, leading);
        std::size_t start = out.size();
        bool tall = node(parent->Child[index], place.leading);
        if (place.fence == TFence::Brackets) {
            fence(start, "\\left[", "\\right]");
        } else if (place.fence == TFence::Parens) {
            if (tall)
                fence(start, "\\left(", "\\right)");
            else
                fence(start, "(", ")");
        }
        return tall;
    }

    void fence(std::size_t start, std::string_view open, std::string_view close) {
        out.insert(start, open);
        out += close;
    }

    void name(const TText& text) {
        if (text == "pi")
            out += "\\pi";
        else if (text.size() == 1 && isAsciiLetter(text[0]))
            out += text.view();
        else if (isAscii(text))
            out += "\\mathit{" + mathEscaped(text) + "}";
        else
            out += "\\textit{" + textEscaped(text) + "}";
    }

    void functionName(const TText& text) {
        if (isKnownFunction(text)) {
            out += '\\';
            out += text.view();
        } else if (isAscii(text)) {
            out += "\\operatorname{" + mathEscaped(text) + "}";
        } else {
            out += "\\operatorname{\\text{" + textEscaped(text) + "}}";
        }
    }

    // A call's arguments are always between parentheses.
    bool function(const TNode* n) {
        if (IsRadical(n)) {
            out += "\\sqrt{";
            child(n, 0, false);
            out += '}';
            return true;
        }
        if (IsAbsoluteValue(n)) {
            out += "\\left|";
            bool tall = child(n, 0, false);
            out += "\\right|";
            return tall;
        }
        functionName(n->Text);
        std::size_t start = out.size();
        bool tall = false;
        for (int i = 0; i < n->Count; ++i) {
            if (i > 0) out += ',';
            tall = child(n, i, false) || tall;
        }
        if (tall)
            fence(start, "\\left(", "\\right)");
        else
            fence(start, "(", ")");
        return tall;
    }
};

} // namespace

std::string FormulaLatex(const TNode* root) {
    if (root == nullptr) return {};
    LatexWriter writer;
    writer.node(root, false);
    return std::move(writer.out);
}

} // namespace vorn
