// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The expression tree node record, its kinds and the per-kind tables.
#include <cstdint>

#include "tree/text.h"

namespace vorn {

enum TNodeKind : std::uint8_t {
#define NODE_KIND(name, ch, symbol, prec, readPrec) name,
#include "tree/node_kinds.def"
#undef NODE_KIND
};

inline constexpr int NodeKindCount = 0
#define NODE_KIND(name, ch, symbol, prec, readPrec) +1
#include "tree/node_kinds.def"
#undef NODE_KIND
    ;

inline constexpr char KindChar[NodeKindCount] = {
#define NODE_KIND(name, ch, symbol, prec, readPrec) ch,
#include "tree/node_kinds.def"
#undef NODE_KIND
};
inline constexpr char KindSymbol[NodeKindCount] = {
#define NODE_KIND(name, ch, symbol, prec, readPrec) symbol,
#include "tree/node_kinds.def"
#undef NODE_KIND
};
inline constexpr std::uint8_t KindPrecedence[NodeKindCount] = {
#define NODE_KIND(name, ch, symbol, prec, readPrec) prec,
#include "tree/node_kinds.def"
#undef NODE_KIND
};
inline constexpr std::uint8_t ReadPrecedence[NodeKindCount] = {
#define NODE_KIND(name, ch, symbol, prec, readPrec) readPrec,
#include "tree/node_kinds.def"
#undef NODE_KIND
};
// The kind names as written in code ("nkPlus"), for diagnostics.
inline constexpr char KindName[NodeKindCount][16] = {
#define NODE_KIND(name, ch, symbol, prec, readPrec) #name,
#include "tree/node_kinds.def"
#undef NODE_KIND
};

// The largest integer magnitude the reader accepts and the exact calculation keeps.
inline constexpr std::int32_t IntegerLimit = 1000000000;

inline constexpr std::uint16_t LiveMagic = 12345;
inline constexpr int MaxChildren = 5;

struct TNode;
using PNode = TNode*;

struct TNode {
    TText Text;
    PNode Child[MaxChildren];
    std::uint16_t NodeMagic;
    std::int32_t Value;
    std::int16_t Width;
    std::int16_t DrawX;
    std::int16_t DrawY;
    std::int16_t BaseY;
    std::int16_t Ascent;
    std::int16_t Descent;
    TNodeKind Kind;
    std::uint8_t Level;
    std::int16_t Count;
    unsigned char* LongText; // length byte, then that many bytes; owned
    PNode Next;              // link of the reader's stacks only
};

// The order of the kinds that the helpers below rely on: each operator is
// followed by its inverse, and a sum's repetition is a product, a product's a
// power; the operators the reader reduces come before the leaves.
static_assert(nkMinus == nkPlus + 1 && nkDivide == nkTimes + 1, "inverse follows its operator");
static_assert(nkTimes == nkPlus + 2 && nkPower == nkTimes + 2, "repetition two further on");
static_assert(nkEqual < nkFunction && nkFunction < nkPlus && nkPower + 1 == nkName,
              "the reader's operators come first, up to nkPower");
static_assert(nkText < nkDerivative && nkDerivative < nkEquivalent,
              "the derivative and the statements of a solution come after the formula kinds");

// The kinds that only the statements of a solution are made of:
// equation ⇔ solutions, a ≠ 0, and statements joined by a word.
constexpr bool IsStatementKind(TNodeKind k) {
    return k == nkEquivalent || k == nkNotEqual || k == nkJoin;
}

// Binary kinds: nkEqual, nkPlus .. nkPower, nkApprox, and the statements of
// a solution.
constexpr bool IsBinaryKind(TNodeKind k) {
    return k == nkEqual || (k >= nkPlus && k <= nkPower) || k == nkApprox || IsStatementKind(k);
}

// The operators the reader builds nodes of from its stack: nkEqual, a call,
// nkPlus .. nkPower (not a parenthesis).
constexpr bool IsReaderOperator(TNodeKind k) {
    return k <= nkPower;
}

// nkMinus for nkPlus, nkDivide for nkTimes, and back.
constexpr TNodeKind inverseKind(TNodeKind k) {
    return k == nkPlus || k == nkTimes ? static_cast<TNodeKind>(k + 1)
                                       : static_cast<TNodeKind>(k - 1);
}

// The operator one step up, that repeats k: nkTimes for nkPlus (x+x = x·2),
// nkDivide for nkMinus, nkPower for nkTimes (x·x = x^2).
constexpr TNodeKind repeatedKind(TNodeKind k) {
    return static_cast<TNodeKind>(k + 2);
}

} // namespace vorn
