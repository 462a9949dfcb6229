// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/mathml_writer.h"

#include <string_view>

#include "display/usual_notation.h"
#include "display/writer_rules.h"
#include "tree/ansi.h"
#include "tree/function_table.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

// XML's five predefined entities.
constexpr TEscape XmlEscapes[] = {
    {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&apos;"},
};

// Appends one ASCII character as character data.
void appendEscapedCharacter(std::string& out, unsigned char c) {
    // Both the Windows-1252 texts of a formula and the UTF-8 text of MessageMathml come through
    // here, so the two escape ASCII by the same table.
    AppendEscapedAscii(out, c, XmlEscapes);
}

// Appends Windows-1252 text as escaped UTF-8 character data.
void appendEscaped(std::string& out, std::string_view ansi) {
    AppendEscapedAnsi(out, ansi, appendEscapedCharacter);
}

constexpr std::string_view MathOpen = "<math xmlns=\"http://www.w3.org/1998/Math/MathML\">";

// Builds the text by recursion: node writes an element and hands its operands to child, which adds
// any fence and calls node again. Everything is appended to out in reading order, so nothing
// written is revisited.
class MathmlWriter {
  public:
    explicit MathmlWriter(TWriting writing) : usual_(writing == TWriting::Usual) {}

    std::string out;

    // Writes a node as exactly one element.
    void node(const TNode* n, bool leading) {
        // The one-element rule matters because a fraction or a power tells its two operands apart
        // by position alone. A case that writes several pieces must wrap them in a row.
        switch (n->Kind) {
        case nkInteger:
            return number(std::to_string(n->Value));
        case nkReal:
            return usual_ ? usualReal(n->Text) : number(n->Text);
        case nkName:
            return name(n->Text);
        case nkError:
            return element("<mtext>", ErrorText, "</mtext>");
        case nkText:
            return element("<mtext>", LongTextOf(n), "</mtext>");
        case nkFunction:
            return function(n);
        case nkDerivative:
            return derivative(n);
        case nkDivide:
            // Only the usual writing moves a minus out of the numerator; otherwise the fraction is
            // written as it stands in the tree.
            if (usual_ && UsualStartsWithMinus(n->Child[0])) return negativeFraction(n);
            return layout("mfrac", n, leading);
        case nkPower:
            return layout("msup", n, leading);
        default:
            // A kind not handled above that is not binary, or does not have exactly two children,
            // is shown as its text. The code below can then read children 0 and 1.
            if (!IsBinaryKind(n->Kind) || n->Count != 2) {
                return element("<mtext>", n->Text, "</mtext>");
            }
            if (usual_ && n->Kind == nkTimes) return usualProduct(n, leading);
            out += "<mrow>";
            child(n, 0, leading);
            if (n->Kind == nkJoin)
                joiningWord(n->Text);
            else
                out += "<mo>" + std::string(operatorSign(n->Kind)) + "</mo>";
            child(n, 1, leading);
            out += "</mrow>";
        }
    }

  private:
    static constexpr std::string_view Minus = "<mo>\xE2\x88\x92</mo>"; // − minus sign

    // 1,5 and 3,333333333·10¹² in the usual writing.
    void usualReal(std::string_view text) {
        // value_ tells UsualNumber whether this number stands on the right of an ≈.
        TUsualNumber number = UsualNumber(text, value_);
        std::string digits = "<mn>" + number.Digits + "</mn>";
        // The digits, the dot and the power of ten are three elements, so they get a row of their
        // own; a minus adds another row around that one.
        if (number.Scientific)
            digits = "<mrow>" + digits + "<mo>\xC2\xB7</mo><msup><mn>10</mn><mn>" +
                     std::to_string(number.Exponent) + "</mn></msup></mrow>";
        out += number.Negative ? "<mrow>" + std::string(Minus) + digits + "</mrow>" : digits;
    }

    // (−3)/4 as −3/4, the minus before the bar.
    void negativeFraction(const TNode* n) {
        // The magnitude is a tree this method has to free. It goes straight to node, not through
        // child, so no fence is put around the numerator; the denominator is still placed by child
        // as part of the original node.
        PNode positive = UsualMagnitude(n->Child[0]);
        out += "<mrow>";
        out += Minus;
        out += "<mfrac>";
        node(positive, false);
        child(n, 1, false);
        out += "</mfrac></mrow>";
        FreeTree(positive);
    }

    // −b for (−1)·b; 2x, 2ab, 3√2 side by side, 2·3 and x·2 with a dot.
    void usualProduct(const TNode* n, bool leading) {
        out += "<mrow>";
        // With a negated factor the first operand is not written at all: the minus stands for it,
        // and the second operand no longer leads.
        if (NegatedFactor(n) != nullptr) {
            out += Minus;
            child(n, 1, false);
        } else {
            child(n, 0, leading);
            // Factors set side by side still get an operator, the invisible times U+2062, so that
            // the product remains marked in the MathML.
            out += UsualJuxtaposed(n->Child[0], n->Child[1]) ? "<mo>&#x2062;</mo>"
                                                             : "<mo>\xC2\xB7</mo>";
            child(n, 1, leading);
        }
        out += "</mrow>";
    }

    static std::string_view operatorSign(TNodeKind kind) {
        switch (kind) {
        case nkEqual:
            return "=";
        case nkApprox:
            return "\xE2\x89\x88"; // ≈
        case nkEquivalent:
            return "\xE2\x87\x94"; // ⇔
        case nkNotEqual:
            return "\xE2\x89\xA0"; // ≠
        case nkPlus:
            return "+";
        case nkMinus:
            return "\xE2\x88\x92"; // − minus sign
        // Reached by the product in the design writing. Quotients, powers and joins are dealt with
        // in node before a sign is asked for.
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

    // The placing rules decide both the fence around the child and whether it still counts as
    // leading.
    void child(const TNode* parent, int index, bool leading) {
        TChildPlace place =
            usual_ ? UsualPlaceChild(parent, index, leading) : PlaceChild(parent, index, leading);
        // The flag is set for the whole right side of an ≈ and put back afterwards, so numbers
        // written later outside that side are not taken for its value.
        bool value = value_;
        if (parent->Kind == nkApprox && index == 1) value_ = true;
        bool brackets = place.fence == TFence::Brackets;
        // The fence and the child share one row, which keeps a fenced operand a single element.
        if (place.fence != TFence::None) out += brackets ? "<mrow><mo>[</mo>" : "<mrow><mo>(</mo>";
        node(parent->Child[index], place.leading);
        if (place.fence != TFence::None)
            out += brackets ? "<mo>]</mo></mrow>" : "<mo>)</mo></mrow>";
        value_ = value;
    }

    // A word that joins two statements, its blanks as no-break spaces that
    // a renderer keeps: <mtext>&#160;ou&#160;</mtext>.
    void joiningWord(std::string_view word) {
        out += "<mtext>";
        // Windows-1252 has one byte per character, so the word can be escaped byte by byte.
        for (char c : word)
            if (c == ' ')
                out += "&#160;";
            else
                appendEscaped(out, std::string_view(&c, 1));
        out += "</mtext>";
    }

    // An element around escaped text.
    void element(std::string_view open, std::string_view ansi, std::string_view close) {
        // Only the middle argument is escaped; open and close go out as they are and must be
        // finished markup.
        out += open;
        appendEscaped(out, ansi);
        out += close;
    }

    void number(std::string_view text) {
        // The hyphen is cut off and written as a minus operator, so -5 becomes the sign and the
        // number 5. The test for empty text protects the read of its first character.
        if (!text.empty() && text[0] == '-')
            element("<mrow><mo>\xE2\x88\x92</mo><mn>", text.substr(1), "</mn></mrow>");
        else
            element("<mn>", text, "</mn>");
    }

    // A name of several characters is italic as a variable, not upright as
    // MathML shows such an <mi> by default.
    void name(const TText& text) {
        if (text == PiName)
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
        // The parentheses around the formula are written here whatever fence child may choose.
        child(n, 0, false);
        out += "<mo>)</mo></mrow></mrow>";
    }

    // A call: the name upright, the function application, the arguments
    // between parentheses.
    void function(const TNode* n) {
        // The radical and the bars enclose their argument themselves, so these two return before
        // any name or parentheses are written.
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
        // A function that is not in the table keeps the node's own text as its name.
        std::string_view spelling = f ? f->mathml : n->Text.view();
        // The first character of the LaTeX name, its backslash, is dropped. An empty name must be
        // ruled out first, since substr(1) on it would throw.
        if (usual_ && !UsualLatexFunction(n->Text.view()).empty())
            spelling = UsualLatexFunction(n->Text.view()).substr(1); // arccos
        // MathML shows a one-letter identifier in italics by default, so such a function name is
        // set upright explicitly; longer names are upright already.
        element(spelling.size() == 1 ? "<mrow><mi mathvariant=\"normal\">" : "<mrow><mi>", spelling,
                "</mi><mo>&#x2061;</mo><mrow><mo>(</mo>");
        for (int i = 0; i < n->Count; ++i) {
            // The usual writing has a decimal comma, so the semicolon keeps 1,5 and 2 apart as two
            // arguments.
            if (i > 0) out += usual_ ? "<mo>;</mo>" : "<mo>,</mo>";
            child(n, i, false);
        }
        out += "<mo>)</mo></mrow></mrow>";
    }

    bool usual_;
    bool value_ = false; // writing the value after ≈
};

} // namespace

std::string FormulaMathml(const TNode* root) {
    return FormulaMathml(root, TWriting::Design);
}

std::string FormulaMathml(const TNode* root, TWriting writing) {
    if (root == nullptr) return {};
    MathmlWriter writer(writing);
    writer.out = MathOpen;
    if (writing == TWriting::Design) {
        writer.node(root, false);
    } else {
        // The usual writing works on a separate tree that belongs to this function and is freed
        // once it has been written.
        PNode presented = UsualPresentation(root);
        writer.node(presented, false);
        FreeTree(presented);
    }
    writer.out += "</math>";
    // Without the move the text would be copied, since a member of a local object is not moved on
    // return by itself.
    return std::move(writer.out);
}

std::string MessageMathml(std::string_view utf8) {
    std::string out(MathOpen);
    out += "<merror><mtext>";
    // The message is already UTF-8, unlike the texts of a formula, so it must not go through
    // appendEscaped.
    AppendEscapedUtf8(out, utf8, appendEscapedCharacter);
    return out + "</mtext></merror></math>";
}

} // namespace vorn
