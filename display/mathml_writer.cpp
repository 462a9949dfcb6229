// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/mathml_writer.h"

#include <string_view>

#include "display/writer_rules.h"
#include "tree/ansi.h"
#include "tree/function_table.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

// Appends one ASCII character as character data.
void appendEscapedCharacter(std::string& out, unsigned char c) {
    switch (c) {
    case '&':
        out += "&amp;";
        break;
    case '<':
        out += "&lt;";
        break;
    case '>':
        out += "&gt;";
        break;
    case '"':
        out += "&quot;";
        break;
    case '\'':
        out += "&apos;";
        break;
    default:
        out += IsUnprintableAnsi(c) ? '?' : static_cast<char>(c);
    }
}

// Appends Windows-1252 text as escaped UTF-8 character data.
void appendEscaped(std::string& out, std::string_view ansi) {
    for (unsigned char c : ansi) {
        if (c < 0x80)
            appendEscapedCharacter(out, c);
        else if (IsUnprintableAnsi(c))
            out += '?';
        else
            out += AnsiToUtf8(std::string_view(reinterpret_cast<const char*>(&c), 1));
    }
}

constexpr std::string_view MathOpen = "<math xmlns=\"http://www.w3.org/1998/Math/MathML\">";

class MathmlWriter {
  public:
    std::string out;

    // Writes a node as exactly one element.
    void node(const TNode* n, bool leading) {
        switch (n->Kind) {
        case nkInteger:
            return number(std::to_string(n->Value));
        case nkReal:
            return number(n->Text);
        case nkName:
            return name(n->Text);
        case nkError:
            out += "<mtext>ERREUR</mtext>";
            return;
        case nkText:
            return element("<mtext>", LongTextOf(n), "</mtext>");
        case nkFunction:
            return function(n);
        case nkDerivative:
            return derivative(n);
        case nkDivide:
            return layout("mfrac", n, leading);
        case nkPower:
            return layout("msup", n, leading);
        default:
            if (!IsBinaryKind(n->Kind) || n->Count != 2) {
                return element("<mtext>", n->Text, "</mtext>");
            }
            out += "<mrow>";
            child(n, 0, leading);
            out += "<mo>";
            out += operatorSign(n->Kind);
            out += "</mo>";
            child(n, 1, leading);
            out += "</mrow>";
        }
    }

  private:
    static std::string_view operatorSign(TNodeKind kind) {
        switch (kind) {
        case nkEqual:
            return "=";
        case nkApprox:
            return "\xE2\x89\x88"; // ≈
        case nkPlus:
            return "+";
        case nkMinus:
            return "\xE2\x88\x92"; // − minus sign
        default:
            return "\xE2\x8B\x85"; // ⋅ dot operator
        }
    }

    // A two-child layout element: mfrac, msup.
    void layout(std::string_view element, const TNode* n, bool leading) {
        out += '<';
        out += element;
        out += '>';
        child(n, 0, leading);
        child(n, 1, leading);
        out += "</";
        out += element;
        out += '>';
    }

    void child(const TNode* parent, int index, bool leading) {
        TChildPlace place = PlaceChild(parent, index, leading);
        if (place.fence == TFence::None) return node(parent->Child[index], place.leading);
        bool brackets = place.fence == TFence::Brackets;
        out += brackets ? "<mrow><mo>[</mo>" : "<mrow><mo>(</mo>";
        node(parent->Child[index], place.leading);
        out += brackets ? "<mo>]</mo></mrow>" : "<mo>)</mo></mrow>";
    }

    // An element around escaped text.
    void element(std::string_view open, std::string_view ansi, std::string_view close) {
        out += open;
        appendEscaped(out, ansi);
        out += close;
    }

    void number(std::string_view text) {
        if (!text.empty() && text[0] == '-')
            element("<mrow><mo>\xE2\x88\x92</mo><mn>", text.substr(1), "</mn></mrow>");
        else
            element("<mn>", text, "</mn>");
    }

    // A name of several characters is italic as a variable, not upright as
    // MathML shows such an <mi> by default.
    void name(const TText& text) {
        if (text == "pi")
            out += "<mi>\xCF\x80</mi>"; // π
        else if (text.size() == 1)
            element("<mi>", text, "</mi>");
        else
            element("<mi mathvariant=\"italic\">", text, "</mi>");
    }

    // The fraction d over d and the unknown, then the formula between
    // parentheses.
    void derivative(const TNode* n) {
        out += "<mrow><mfrac><mi>d</mi><mrow><mi>d</mi>";
        name(n->Text);
        out += "</mrow></mfrac><mrow><mo>(</mo>";
        child(n, 0, false);
        out += "<mo>)</mo></mrow></mrow>";
    }

    // A call: the name upright, the function application, the arguments
    // between parentheses.
    void function(const TNode* n) {
        if (isRoot(n)) {
            out += "<msqrt>";
            child(n, 0, false);
            out += "</msqrt>";
            return;
        }
        if (isAbs(n)) {
            out += "<mrow><mo>|</mo>";
            child(n, 0, false);
            out += "<mo>|</mo></mrow>";
            return;
        }
        const TFunction* f = FindFunction(n->Text.view());
        std::string_view spelling = f ? f->mathml : n->Text.view();
        element(spelling.size() == 1 ? "<mrow><mi mathvariant=\"normal\">" : "<mrow><mi>", spelling,
                "</mi><mo>&#x2061;</mo><mrow><mo>(</mo>");
        for (int i = 0; i < n->Count; ++i) {
            if (i > 0) out += "<mo>,</mo>";
            child(n, i, false);
        }
        out += "<mo>)</mo></mrow></mrow>";
    }
};

} // namespace

std::string FormulaMathml(const TNode* root) {
    if (root == nullptr) return {};
    MathmlWriter writer;
    writer.out = MathOpen;
    writer.node(root, false);
    writer.out += "</math>";
    return std::move(writer.out);
}

std::string MessageMathml(std::string_view utf8) {
    std::string out(MathOpen);
    out += "<merror><mtext>";
    for (unsigned char c : utf8) {
        if (c < 0x80)
            appendEscapedCharacter(out, c);
        else
            out += static_cast<char>(c);
    }
    return out + "</mtext></merror></math>";
}

} // namespace vorn
