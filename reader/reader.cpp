// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/reader.h"

#include <cmath>

#include "reader/scanner.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

constexpr int OperandClass = 8;
constexpr int OpenerClass = 1;

void PushNode(PNode node, PNode& stack) {
    node->Next = stack;
    stack = node;
}

void FreeStack(PNode& stack) {
    while (stack != nullptr) {
        PNode top = stack;
        stack = top->Next;
        FreeTree(top);
    }
}

class Parser {
  public:
    Parser(std::string_view text, TReaderError& error)
        : scan_(text, error.ErrorCode), error_(error) {}

    PNode run() {
        PNode token = scan_.readToken(expectOperator_, operands_);
        while (token != nullptr && error_.ErrorCode == 0) {
            if (!handle(token)) continue; // handled again after a reduction
            token = nullptr;              // pushed or freed
            if (error_.ErrorCode != 0) break;
            scan_.advance();
            token = scan_.readToken(expectOperator_, operands_);
        }
        if (token != nullptr) FreeTree(token); // the token an error left in hand
        if (error_.ErrorCode == 0) finishOperators();
        if (error_.ErrorCode == 0) return result();
        error_.ErrorPosition = scan_.position() + 1;
        FreeStack(operands_);
        FreeStack(operators_);
        return nullptr;
    }

  private:
    // Handles one token; false when the same token must be handled again.
    bool handle(PNode token) {
        int cls = ReadPrecedence[token->Kind];
        if (cls == OpenerClass) {
            PushNode(token, operators_);
            expectOperator_ = false;
            return true;
        }
        if (cls == OperandClass) {
            PushNode(token, operands_);
            expectOperator_ = true;
            return true;
        }
        return handleOperator(token);
    }

    bool handleOperator(PNode token) {
        PNode top = operators_;
        if (top != nullptr && ReadPrecedence[token->Kind] <= ReadPrecedence[top->Kind] &&
            token->Kind != nkPower) {
            popNode(operators_);
            if (IsReaderOperator(top->Kind))
                reduce(top, operands_);
            else
                FreeNode(top); // a "(" met by "="
            return false;
        }
        bool call = top != nullptr && top->Kind == nkFunction;
        if (call && token->Kind == nkComma) {
            // A call keeps at most five arguments; counting further would make
            // Count run past the child slots of a call freed while still open.
            if (top->Count < MaxChildren) ++top->Count;
            FreeNode(token);
            expectOperator_ = false;
        } else if (call && token->Kind == nkCloseParen) {
            closeCall(popNode(operators_), operands_);
            FreeNode(token);
            expectOperator_ = true;
        } else if (top != nullptr && top->Kind == nkOpenParen && token->Kind == nkCloseParen) {
            FreeNode(popNode(operators_));
            FreeNode(token);
            expectOperator_ = true;
        } else if (token->Kind == nkCloseParen || token->Kind == nkComma) {
            error_.ErrorCode = ReadError::Syntax;
            FreeNode(token);
        } else {
            PushNode(token, operators_);
            expectOperator_ = false;
        }
        return true;
    }

    void finishOperators() {
        while (error_.ErrorCode == 0 && operators_ != nullptr) {
            PNode top = popNode(operators_);
            if (IsReaderOperator(top->Kind)) {
                reduce(top, operands_);
            } else {
                error_.ErrorCode =
                    top->Kind == nkOpenParen ? ReadError::Parenthesis : ReadError::Syntax;
                FreeTree(top);
            }
        }
    }

    // The tree on top of the operands; arguments beyond a call's fifth may
    // remain below it, and are freed since they are not part of the result.
    PNode result() {
        PNode root = popNode(operands_);
        FreeStack(operands_);
        return root;
    }

    PNode popNode(PNode& stack) {
        if (stack == nullptr) {
            error_.ErrorCode = ReadError::MissingElement;
            return nullptr;
        }
        PNode top = stack;
        stack = top->Next;
        return top;
    }

    // An operator (or a call met by "=" or left open) takes its two operands.
    void reduce(PNode op, PNode& operands) {
        op->Count = 2;
        op->Child[1] = popNode(operands);
        op->Child[0] = popNode(operands);
        PushNode(op, operands);
    }

    // The ")" of a call: its arguments come off the operand stack, last first.
    void closeCall(PNode call, PNode& operands) {
        if (call->Count > MaxChildren) call->Count = MaxChildren;
        for (int i = call->Count - 1; i >= 0; --i)
            call->Child[i] = popNode(operands);
        PushNode(call, operands);
    }

    Scanner scan_;
    TReaderError& error_;
    bool expectOperator_ = false;
    PNode operands_ = nullptr;
    PNode operators_ = nullptr;
};

} // namespace

PNode ReadFormula(std::string_view text, TReaderError& error) {
    error = TReaderError{};
    return Parser(text, error).run();
}

PNode ReadFormula(std::string_view text) {
    TReaderError error;
    return ReadFormula(text, error);
}

std::string ErrorMessage(std::int16_t errorCode) {
    switch (errorCode) {
    case ReadError::MissingElement:
        return "Elément manquant dans la pile.";
    case ReadError::BadNumber:
        return "Nombre mal écrit.";
    case ReadError::UnaryMinus:
        return "Moins unaire.";
    case ReadError::OutOfMemory:
        return "Mémoire insuffisante.";
    case ReadError::OperatorExpected:
        return "Opération attendue.";
    case ReadError::Syntax:
        return "Erreur de syntaxe.";
    case ReadError::ExpressionExpected:
        return "Expression attendue.";
    case ReadError::Parenthesis:
        return "Erreur de parenthèse.";
    case ReadError::NumberTooLarge:
        return "Nombre trop grand.";
    default:
        return "???";
    }
}

} // namespace vorn
