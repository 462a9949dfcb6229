// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/formula_text.h"

#include <cctype>
#include <cstdint>
#include <string_view>

#include "tree/ansi.h"
#include "tree/node_store.h"
#include "tree/shapes.h"
#include "tree/tree_format.h"

namespace vorn {

namespace {

// "^" groups to the right, the others to the left; operators bind as the
// reader reads them.
bool needsParens(const TNode* parent, const TNode* child, bool isLeft) {
    if (!IsBinaryKind(child->Kind)) return false;
    int p = ReadPrecedence[parent->Kind], c = ReadPrecedence[child->Kind];
    if (parent->Kind == nkPower) return isLeft || c < p;
    return isLeft ? c < p : c <= p;
}

void write(const TNode* n, std::string& out);

// A node's text in UTF-8; most are ASCII, which goes as it is.
void writeAnsi(std::string_view ansi, std::string& out) {
    for (const char c : ansi)
        if (static_cast<unsigned char>(c) >= 0x80) {
            out += AnsiToUtf8(ansi);
            return;
        }
    out += ansi;
}

// An integer's digits, with its minus sign, from the end of a local buffer.
void writeInteger(std::int32_t value, std::string& out) {
    std::uint32_t m = value < 0 ? 0u - static_cast<std::uint32_t>(value) : value;
    char digits[12];
    char* p = digits + sizeof digits;
    do {
        *--p = static_cast<char>('0' + m % 10);
        m /= 10;
    } while (m != 0);
    if (value < 0) *--p = '-';
    out.append(p, digits + sizeof digits);
}

// A call's argument, between a parenthesis or comma and the next: a negative
// number reads back there without parentheses, abs(-2), max(1,-2.5).
void writeArgument(const TNode* n, std::string& out) {
    if (n->Kind == nkInteger) return writeInteger(n->Value, out);
    if (n->Kind == nkReal) return writeAnsi(n->Text.view(), out);
    write(n, out);
}

// A number, between parentheses when it is negative: (-3), (-2.50000000).
void writeSigned(const TNode* number, std::string& out) {
    const bool negative =
        number->Kind == nkInteger ? number->Value < 0 : number->Text.view().starts_with('-');
    if (negative) out += '(';
    if (number->Kind == nkInteger)
        writeInteger(number->Value, out);
    else
        writeAnsi(number->Text.view(), out);
    if (negative) out += ')';
}

void writeChild(const TNode* parent, const TNode* child, bool isLeft, std::string& out) {
    bool parens = needsParens(parent, child, isLeft);
    if (parens) out += '(';
    write(child, out);
    if (parens) out += ')';
}

void write(const TNode* n, std::string& out) {
    switch (n->Kind) {
    case nkInteger:
    case nkReal:
        return writeSigned(n, out);
    case nkError:
        out += ErrorText;
        return;
    case nkText:
        out += AnsiToUtf8(LongTextOf(n));
        return;
    case nkFunction:
        writeAnsi(n->Text.view(), out);
        out += '(';
        for (int i = 0; i < n->Count; ++i) {
            if (i > 0) out += ',';
            writeArgument(n->Child[i], out);
        }
        out += ')';
        return;
    case nkDerivative:
        out += "d/d";
        writeAnsi(n->Text.view(), out);
        out += '(';
        write(n->Child[0], out);
        out += ')';
        return;
    case nkName:
    case nkOpenParen: // the reader's tokens, never in a tree
    case nkCloseParen:
    case nkComma:
        writeAnsi(n->Text.view(), out);
        return;
    case nkEquivalent:
    case nkNotEqual:
    case nkJoin:
    case nkEqual:
    case nkPlus:
    case nkMinus:
    case nkTimes:
    case nkDivide:
    case nkPower:
    case nkApprox:
        if (n->Count != 2 || IsStatementKind(n->Kind)) {
            out += AnsiToUtf8(n->Text.view());
            return;
        }
        writeChild(n, n->Child[0], true, out);
        out += OperatorSymbol(n->Kind);
        writeChild(n, n->Child[1], false, out);
        return;
    }
}

bool isRelation(const TNode* n) {
    return (n->Kind == nkEqual || n->Kind == nkApprox) && n->Count == 2;
}

void writeRoot(const TNode* n, std::string& out);

// A value of a solution, its leading negative number without parentheses and
// a leading factor -1 as a sign: x = -1, x = -b/a.
void writeValue(const TNode* n, std::string& out) {
    std::string value;
    write(n, value);
    const std::size_t close = value.find(')');
    if (value.starts_with("(-") && close != std::string::npos &&
        value.find_first_not_of("0123456789.", 2) == close)
        value.erase(close, 1).erase(0, 1);
    if (value.starts_with("-1*") && value.size() > 3 &&
        !std::isdigit(static_cast<unsigned char>(value[3])))
        value.erase(1, 2);
    out += value;
}

// The statements of a solution: the equation ⇔ the solutions, each solution
// a relation written as at the root with its value as writeValue writes it,
// a ≠ 0, and two statements joined by their word.
void writeStatement(const TNode* n, std::string& out) {
    if (!IsStatementKind(n->Kind) && !isRelation(n)) return write(n, out);
    if (n->Kind == nkEquivalent) {
        writeRoot(n->Child[0], out);
        out += " \xE2\x87\x94 ";
        return writeStatement(n->Child[1], out);
    }
    if (n->Kind == nkJoin) {
        writeStatement(n->Child[0], out);
        out += AnsiToUtf8(n->Text.view());
        return writeStatement(n->Child[1], out);
    }
    writeRoot(n->Child[0], out);
    out += n->Kind == nkNotEqual ? " \xE2\x89\xA0 " : n->Kind == nkEqual ? " = " : " \xE2\x89\x88 ";
    writeValue(n->Child[1], out);
}

// A relation at the root, and the relations down its left side as in
// "formula = result ≈ value", are written with blanks around their signs.
void writeRoot(const TNode* n, std::string& out) {
    if (IsStatementKind(n->Kind)) return writeStatement(n, out);
    if (!isRelation(n)) return write(n, out);
    writeRoot(n->Child[0], out);
    out += n->Kind == nkEqual ? " = " : " \xE2\x89\x88 ";
    write(n->Child[1], out);
}

} // namespace

std::string FormulaText(const TNode* root) {
    std::string out;
    if (root != nullptr) writeRoot(root, out);
    return out;
}

} // namespace vorn
