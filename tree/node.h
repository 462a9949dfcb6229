#pragma once
// The expression tree node record, its kinds and the per-kind tables.
#include <cstdint>

#include "tree/text.h"

namespace vorn {

enum TNodeKind : std::uint8_t {
#define NODE_KIND(name, ch, prec, readPrec) name,
#include "tree/node_kinds.def"
#undef NODE_KIND
};

inline constexpr int NodeKindCount = nkText + 1;

inline constexpr char KindChar[NodeKindCount] = {
#define NODE_KIND(name, ch, prec, readPrec) ch,
#include "tree/node_kinds.def"
#undef NODE_KIND
};
inline constexpr std::uint8_t KindPrecedence[NodeKindCount] = {
#define NODE_KIND(name, ch, prec, readPrec) prec,
#include "tree/node_kinds.def"
#undef NODE_KIND
};
inline constexpr std::uint8_t ReadPrecedence[NodeKindCount] = {
#define NODE_KIND(name, ch, prec, readPrec) readPrec,
#include "tree/node_kinds.def"
#undef NODE_KIND
};
// The kind names as written in code ("nkPlus"), for diagnostics.
extern const char* const KindName[NodeKindCount];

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

// Binary kinds: nkEqual, nkPlus .. nkPower, nkApprox.
constexpr bool IsBinaryKind(TNodeKind k) {
    return k == nkEqual || (k >= nkPlus && k <= nkPower) || k == nkApprox;
}

} // namespace vorn
