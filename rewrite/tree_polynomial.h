// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tree of integers, names, + - · and integer powers read as a sparse
// polynomial in its names, for the expansion shortcut.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rewrite/polynomial.h"
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// A name the polynomials take: e and pi as the others; i is one whose square
// is -1. Quoted names are not.
inline bool isPolynomialName(const TNode* n) {
    return n->Kind == nkName && n->LongText == nullptr;
}

// Appends the names of n not yet in names, in the order met.
void CollectNames(const TNode* n, std::vector<std::string>& names);

// Which polynomial of the tree is read: its own; that of the same tree with
// every integer made positive and every minus a plus (each coefficient the
// bound of the partial sums that make it up); that one with like terms
// keeping the larger coefficient (each the largest product of integers that
// makes up a term); or that of the tree with every integer 1, every minus a
// plus and i a name like the others (each coefficient the number of the
// products, multiplied out one by one, that make up a term).
enum class TCoefficients : std::uint8_t { Signed, AllPositive, LargestProduct, Products };

// The polynomial of n over names (which hold every name of n, at most
// MonomialNames), or nullopt when a coefficient leaves the 32-bit range. n
// is a polynomial in names whose total degree is at most 100.
std::optional<Polynomial> TreePolynomial(TCommand& command, const TNode* n,
                                         const std::vector<std::string>& names, TCoefficients kind);

} // namespace vorn
