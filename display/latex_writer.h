// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A formula as LaTeX math (UTF-8), written as its picture shows it:
// "\frac{1}{2}+\left[\frac{a}{b}\right]^{2} = \sqrt{x}". It needs amsmath
// (\operatorname, \text); every character that LaTeX treats specially is
// escaped, so any tree gives source that compiles.
#include <string>
#include <string_view>

#include "display/usual_notation.h"
#include "tree/node.h"

namespace vorn {

// Empty for a nil root. An equation or approximation is written with spaces
// around its sign: "a = b", "a \approx b".
std::string FormulaLatex(const TNode* root);
std::string FormulaLatex(const TNode* root, TWriting writing);

// A message in place of a formula (UTF-8, printable), as LaTeX that compiles:
// "\text{Erreur 5 : Opération attendue.}".
std::string MessageLatex(std::string_view utf8);

} // namespace vorn
