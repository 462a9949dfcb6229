// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tree of an expanded polynomial.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rewrite/polynomial.h"
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// The sum as the normal form leaves it before the display form: each term a
// product of its powers in the order of the names with the coefficient last
// (left out when 1), the terms in the term order, chains leaning left. The
// term order is total on such terms (see monomial_terms.h). With a factor,
// each term holds a copy of it before its coefficient (after every name, where
// the term order puts a square root of an integer).
PNode NormalSumTree(TCommand& command, const Polynomial& p, const std::vector<std::string>& names,
                    PNode factor = nullptr);

// A term of a polynomial in names and their inverses: the exponent of each
// name, negative for its inverse.
struct TLaurentTerm {
    std::array<int, MonomialNames / 2> Exponents;
    std::int64_t Coefficient;
};

// The same sum of such terms, with a power x^(-k) for the inverse x^k: the
// normal form the passes give their expansion.
PNode LaurentSumTree(TCommand& command, const std::vector<TLaurentTerm>& terms,
                     const std::vector<std::string>& names);

} // namespace vorn
