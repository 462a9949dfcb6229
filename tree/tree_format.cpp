// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree/tree_format.h"

#include "tree/ansi.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

// Turns a tree into one line of UTF-8 by recursive descent. Leaves and reader tokens are appended
// outright, while the other kinds append a head and then share one loop that writes their children
// in parentheses. Names go through TreeName, which quotes whatever isIdentifier rejects, the empty
// string included.
bool isIdentifier(std::string_view s) {
    if (s.empty()) return false;
    auto first = static_cast<unsigned char>(s[0]);
    if (!IsAnsiLetter(first) && first != '_') return false;
    for (unsigned char c : s.substr(1))
        if (!IsAnsiLetter(c) && c != '_' && !(c >= '0' && c <= '9')) return false;
    return true;
}

// Escapes while the text is still one byte per character and converts last, so a"b becomes "a\"b".
std::string quoted(std::string_view ansi) {
    std::string out = "\"";
    for (char c : ansi) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
    return AnsiToUtf8(out);
}

} // namespace

// Gives '?' for a kind that is not binary and for a binary one whose table symbol is 0.
char OperatorSymbol(TNodeKind k) {
    return IsBinaryKind(k) && KindSymbol[k] != 0 ? KindSymbol[k] : '?';
}

namespace {

// The statements of a solution: ⇔(a, b), ≠(a, 0), and the joining word
// quoted, "ou"(a, b).
std::string statementName(const TNode* n) {
    if (n->Kind == nkEquivalent) return "\xE2\x87\x94";
    if (n->Kind == nkNotEqual) return "\xE2\x89\xA0";
    std::string_view word = n->Text.view();
    // Spaces and commas go in front, only spaces behind: ", si " becomes "si".
    while (!word.empty() && (word.front() == ' ' || word.front() == ','))
        word.remove_prefix(1);
    while (!word.empty() && word.back() == ' ')
        word.remove_suffix(1);
    return quoted(word);
}

void write(const TNode* n, std::string& out) {
    switch (n->Kind) {
    case nkInteger:
        // Taken from Value because IntegerText puts parentheses in Text: -42 is written -42, not
        // (-42).
        out += std::to_string(n->Value);
        return;
    case nkReal:
        out += AnsiToUtf8(n->Text.view());
        return;
    case nkError:
        out += '!';
        return;
    case nkName:
        out += TreeName(n->Text.view());
        return;
    case nkText:
        // The T tells a text from a quoted name; without a long text the result is T"".
        out += 'T';
        out += quoted(LongTextOf(n));
        return;
    case nkFunction:
        out += TreeName(n->Text.view());
        break;
    case nkDerivative: // d/dx(...), a call of a name that no formula reads
        // The slash fails isIdentifier, so this head is quoted: "d/dx"(...).
        out += TreeName("d/d" + n->Text.str());
        break;
    case nkEqual:
    case nkPlus:
    case nkMinus:
    case nkTimes:
    case nkDivide:
    case nkPower:
    case nkApprox:
        out += KindSymbol[n->Kind];
        break;
    case nkEquivalent:
    case nkNotEqual:
    case nkJoin:
        out += statementName(n);
        break;
    case nkOpenParen: // the reader's tokens, never in a tree
    case nkCloseParen:
    case nkComma:
        out += '<';
        out += KindName[n->Kind];
        out += '>';
        return;
    }
    // Reached only by the kinds that break. Every child below Count must be non-null, since write
    // dereferences it at once.
    out += '(';
    for (int i = 0; i < n->Count; ++i) {
        if (i > 0) out += ", ";
        write(n->Child[i], out);
    }
    out += ')';
}

} // namespace

std::string TreeName(std::string_view ansi) {
    return isIdentifier(ansi) ? AnsiToUtf8(ansi) : quoted(ansi);
}

std::string TreeLine(const TNode* node) {
    std::string out;
    // Only a null root is caught here; write has no such check.
    if (node == nullptr) return "nil";
    write(node, out);
    return out;
}

} // namespace vorn
