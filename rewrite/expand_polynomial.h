// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shortcut for large expansions: a polynomial in names multiplied out at
// once instead of product by product.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rewrite/polynomial.h"
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// When the whole tree is a polynomial in names (integers; names, i one whose
// square is -1; + - · and powers with integer exponents 2 to
// LargestUnfoldedExponent of non-integers, not of powers; total degree at most
// the same; at most MonomialNames names), in the shape of a sum of products
// of powers of sums of terms (see the .cpp), whose expansion would take more
// than `threshold` products, and no partial result of the passes could leave
// the integer limit (every coefficient of the same polynomial with all signs
// made positive at most 1,000,000,000; without i, it is enough that the
// products of integers and the constant are, and the other coefficients are
// 32-bit integers, which the passes collect without the limit): replaces it in place, the root
// keeping its record, by the expanded sum in the normal form the passes end
// with (see NormalSumTree), which only the display form's passes still
// change, and returns 1. Otherwise returns 0 and leaves the tree alone.
// nestedPowers: the shape may also hold powers of sums in the shape
// (((a+b)^2+c)^6), the coefficients then all within 1,000,000,000 with every
// sign made positive.
int ExpandLargePolynomial(TCommand& command, PNode root,
                          std::uint64_t threshold = DefaultExpansionThreshold,
                          bool nestedPowers = false);

// The products that multiplying the polynomial n out takes (saturated at
// 2^62), its total degree to degree; 0 when n is no polynomial in names.
std::uint64_t ExpansionProducts(TCommand& command, const TNode* n, int& degree);

// Whether i is among the names of a polynomial.
bool HoldsTheImaginaryUnit(const std::vector<std::string>& names);

// A polynomial multiplied out, over its names.
struct TExpansion {
    Polynomial Sum;
    std::vector<std::string> Names;
};

// The expansion that the shortcut makes of the polynomial n inside a formula,
// every coefficient times `multiplier` within the limit as for
// ExpandPolynomialSubtrees; nullopt where it leaves n to the passes.
std::optional<TExpansion> PolynomialExpansion(TCommand& command, const TNode* n,
                                              std::uint64_t threshold, std::uint64_t multiplier);

// ExpandLargePolynomial on every largest subtree below n that it takes, with
// every coefficient made positive at most 1,000,000,000 (a
// polynomial times a root, in a quotient, a call, a sum...; of a polynomial
// in i alone, only a power that the passes cannot multiply out within the
// node cap; none below a power, a root or an absolute value, nor where
// IsLeftToThePasses says, rewrite/expansion_context.h),
// which the passes then finish with the rest of the tree;
// beforeReplacing, when given, is called before each replacement; collected,
// when given, is set when the passes, multiplying one of them out product by
// product, would collect like terms among its products (and so sort the
// chains of the formula once more) while what the shortcut leaves holds no
// power of a name, which the schedule would unfold and collect again. Returns
// the number expanded.
int ExpandPolynomialSubtrees(TCommand& command, PNode n,
                             std::uint64_t threshold = DefaultExpansionThreshold,
                             const std::function<void()>& beforeReplacing = nullptr,
                             bool* collected = nullptr);

} // namespace vorn
