// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The leaves and signs of the textbook layout: numbers, names, function
// names, texts and operators with the space a textbook puts around them, and
// the two constructions that stack boxes (fractions and exponents).
#include <string_view>

#include "display/textbook_box.h"
#include "tree/node.h"

namespace vorn {

// A number's digits, upright, with the decimal comma; a leading '-' is the
// minus sign.
TTextbookBox NumberBox(std::string_view digits, const TMathStyle& style);
// A real (an nkReal's text) in the usual writing: 1,5; a value (after ≈) has
// at most ten significant digits, 3,333333333·10¹².
TTextbookBox RealBox(std::string_view text, bool isValue, const TMathStyle& style);
// A name in mathematical italic (π for pi), other letters upright.
TTextbookBox NameBox(std::string_view ansi, const TMathStyle& style);
// Upright text (function names, ERREUR, the joining words), Windows-1252.
TTextbookBox UprightBox(std::string_view ansi, const TMathStyle& style);
// The minus sign, without space: −b, −3.
TTextbookBox MinusBox(const TMathStyle& style);
// The sign of a binary node (=, ≈, ⇔, ≠, +, −, ·, a joining word) with its
// space: a relation's thick space, an operation's medium space, none in
// exponents.
TTextbookBox OperatorBox(const TNode* node, const TMathStyle& style);
// A thin space (3/18 em), none in exponents unless always.
TTextbookBox ThinSpace(const TMathStyle& style, bool always = false);
// numerator over denominator, the bar on the axis, the font's gaps.
TTextbookBox FractionBox(const TTextbookBox& numerator, const TTextbookBox& denominator,
                         const TMathStyle& style);
// base with its exponent (laid out in style.superscript()) raised as the
// font says.
TTextbookBox ScriptedBox(const TTextbookBox& base, const TTextbookBox& exponent,
                         const TMathStyle& style);

} // namespace vorn
