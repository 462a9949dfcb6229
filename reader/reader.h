// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The formula reader: formula text (Windows-1252, at most MaxLineBytes) to tree.
#include <cstdint>
#include <string>
#include <string_view>

#include "tree/node.h"

namespace vorn {

// The reader's error numbers, as TReaderError holds them and the messages show
// them (ErrorMessage, reader.cpp: "Erreur 7 : Expression attendue.").
namespace ReadError {
inline constexpr std::int16_t None = 0;
inline constexpr std::int16_t MissingElement = 1;
inline constexpr std::int16_t BadNumber = 2;
inline constexpr std::int16_t UnaryMinus = 3;
inline constexpr std::int16_t OutOfMemory = 4;
inline constexpr std::int16_t OperatorExpected = 5;
inline constexpr std::int16_t Syntax = 6;
inline constexpr std::int16_t ExpressionExpected = 7;
inline constexpr std::int16_t Parenthesis = 8;
inline constexpr std::int16_t NumberTooLarge = 9;
} // namespace ReadError

// How a reading ended.
struct TReaderError {
    // ReadError::None, or the number of the reader's first error.
    std::int16_t ErrorCode = ReadError::None;
    // After an error, the place where reading stopped: the number of its
    // character in the line, from 1 (one past the end for an error at the end).
    int ErrorPosition = 0;
};

// The tree of the formula, owned by the caller, or nil with error.ErrorCode set.
PNode ReadFormula(std::string_view text, TReaderError& error);
// The same for a caller that only needs the tree.
PNode ReadFormula(std::string_view text);
// The message of a reader's error number.
std::string ErrorMessage(std::int16_t errorCode);

} // namespace vorn
