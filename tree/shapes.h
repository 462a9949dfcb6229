// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shapes of nodes that the passes, the folding and the writers test, and
// the names of the calls and the constant that the program itself builds.
#include <cstdint>
#include <string_view>

#include "tree/any_node.h"
#include "tree/node.h"

namespace vorn {

inline constexpr std::string_view RootName = "rac";    // the square root, rac(x)
inline constexpr std::string_view AbsName = "abs";     // the absolute value, abs(x)
inline constexpr std::string_view ImaginaryName = "i"; // the imaginary unit
inline constexpr std::string_view PiName = "pi";       // the constant π
// How an error leaf is written and drawn.
inline constexpr std::string_view ErrorText = "ERREUR";

// The words that join the statements of a solution (the Text of nkJoin).
inline constexpr std::string_view OrWord = " ou ";
inline constexpr std::string_view AndWord = " et ";
inline constexpr std::string_view IfWord = ", si ";
inline constexpr std::string_view ExceptWord = " sauf ";

inline bool isInteger(const TNode* n) {
    return n->Kind == nkInteger;
}
inline bool isInteger(const TNode* n, std::int32_t k) {
    return n->Kind == nkInteger && n->Value == k;
}
// A negative integer that can be negated (the most negative 32-bit value
// cannot, and a rule that negated it would fire again and again).
inline bool isNegativeInteger(const TNode* n) {
    return n->Kind == nkInteger && n->Value < 0 && n->Value != INT32_MIN;
}

// A call of the named function with exactly `arguments` arguments.
inline bool isCall(const TNode* n, std::string_view name, int arguments) {
    return n->Kind == nkFunction && n->Count == arguments && n->Text == name;
}
inline bool isRoot(const TNode* n) {
    return isCall(n, RootName, 1);
}
inline bool isAbs(const TNode* n) {
    return isCall(n, AbsName, 1);
}

// The imaginary unit: the name "i", exactly.
inline bool isImaginaryUnit(const TNode* n) {
    return n->Kind == nkName && n->Text == ImaginaryName;
}

// Whether the name i occurs anywhere in the tree: the rules of roots that hold
// for real quantities only stay away from such a tree.
inline bool holdsImaginaryUnit(const TNode* n) {
    return AnyNode(n, isImaginaryUnit);
}

} // namespace vorn
