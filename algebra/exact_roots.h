// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact roots of a factor of degree 1 or 2 over the rationals, written as
// vorn writes formulas: x = 3/2, x = 1-rac(2), x = (-1)/2+rac(3)/2*i.
#include <vector>

#include "algebra/certified_roots.h"
#include "tree/node.h"

namespace vorn {

struct TExactRoot {
    PNode Value = nullptr; // owned by the caller
    bool IsReal = true;
    double RealValue = 0; // for ordering
    double ImaginaryValue = 0;
};

// The roots of an irreducible integer polynomial of degree 1 or 2 (constant
// first), the one with the smaller real part, then the smaller imaginary
// part, first. Empty when a number of them would pass IntegerLimit (or the
// discriminant 2^62), for the caller to approximate them instead.
std::vector<TExactRoot> ExactRoots(const TCoefficients& factor);

} // namespace vorn
