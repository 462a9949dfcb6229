// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the derivative, one for each shape of formula. A pending
// derivative is an nkDerivative node d/dx(u), the unknown's name in its Text;
// a rule rewrites it in place into u's derivative, in which the derivatives of
// u's parts are pending in their turn.
#include <string_view>

#include "tree/node.h"

namespace vorn {

// A new pending derivative d/dx(u) of a copy of u.
PNode NewDerivative(const TText& unknown, PNode u);

// Whether the name occurs in the tree (calls' names apart).
bool HoldsName(const TNode* tree, const TText& name);

// d/dx(u) as it stands for the rules: 0 when u does not hold x, 1 when u is
// x, else a pending derivative of a copy of u.
PNode DerivativeOf(PNode u, const TText& unknown);

// Applies the rule of pending's formula and returns its name as a step
// ("Dérivée d'un produit"). The formula holds the unknown, and every call in
// it that holds the unknown has a known derivative (see FunctionDerivative).
std::string_view ApplyDerivativeRule(PNode pending);

} // namespace vorn
