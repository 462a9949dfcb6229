// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operands on which the term order is a total order: integers and
// monomial terms. A long chain of them can be sorted by any sorting
// algorithm, with the result of the selection sort.
#include "tree/node.h"

namespace vorn {

// An integer leaf, or a monomial term: a monomial M or a coefficient product
// M·c (c an integer leaf), where M is a left-leaning product of factors
// ((f1·f2)·…)·fk, k >= 1, and a factor is a name held in Text (no longer
// text) or a power of such a name to an integer leaf.
//
// Why CompareTerms is a total order on these, equal only for equal trees:
// - Integers come after all others, by decreasing value.
// - Factors: names by their text; a power x^e before its base x (the power
//   is placed by its base, which ties, and a name sorts after a compound
//   whose first child ties with it); two powers by base, then by decreasing
//   exponent. So a factor's key is (name, bare name last, -e).
// - A product M = M'·fk against a factor g: a compound is placed by its first
//   child, down to f1, against g's name: the result is the order of the names
//   of f1 and g, and -1 when they are equal. Two products of the same length:
//   same kind and count, so child by child, M' with N', then fk with gk,
//   hence factor by factor from f1. Of lengths k > l: l-1 steps down lead to
//   the first k-l+1 factors of M against g1, which is the case before.
//   So a monomial's key is (name of f1, -k, key of f1, ..., key of fk).
// - A coefficient product against a monomial N: placed by M, and after N when
//   M is N. Two of them: M against N, then the coefficients by decreasing
//   value. So a term's key is (key of M, has a coefficient, -c).
// Each comparison is thus a comparison of keys, lexicographic and total,
// and the keys of two terms are equal only when the terms are the same tree.
bool IsMonomialTerm(const TNode* n);

} // namespace vorn
