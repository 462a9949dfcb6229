// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A formula as presentation MathML (UTF-8): one <math> element on one line,
// written as its picture shows it (mfrac, msup, msqrt, bars, parentheses and
// the brackets around a raised fraction). Texts are escaped with the five
// predefined XML entities or numeric character references only, so that any
// XML parser reads it.
#include <string>
#include <string_view>

#include "display/usual_notation.h"
#include "tree/node.h"

namespace vorn {

// Empty for a nil root.
std::string FormulaMathml(const TNode* root);
std::string FormulaMathml(const TNode* root, TWriting writing);

// A message in place of a formula (UTF-8, printable), as a <math> element
// that reads as an error: "<math ...><merror><mtext>Erreur 5 : Opération
// attendue.</mtext></merror></math>".
std::string MessageMathml(std::string_view utf8);

} // namespace vorn
