// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The distinct complex roots of a polynomial in one unknown with
// Gaussian-integer coefficients: exact for its factors of degree 1 or 2 over
// the rationals, to 8 certain decimals for the others.
#include <vector>

#include "algebra/certified_roots.h"
#include "algebra/integer_polynomial.h"
#include "tree/node.h"

namespace vorn {

struct TSolutionRoot {
    PNode Value = nullptr; // owned by the caller: 3/2, 1-rac(2), or 1.16730398 (nkReal)
    bool Exact = true;
    bool IsReal = true;
    double RealValue = 0; // for ordering
    double ImaginaryValue = 0;
};

// The polynomial of a ring's variable 0 with these coefficients.
IntegerPolynomial PolynomialOf(const PRing& ring, const TCoefficients& coefficients);

// The roots of p that are roots of none of the excluded polynomials, real
// ones first in increasing order, then the others by real part, then
// imaginary part. False when the root finder could not settle them.
bool PolynomialRoots(const TGaussianCoefficients& p,
                     const std::vector<TGaussianCoefficients>& excluded,
                     std::vector<TSolutionRoot>& roots);

// The roots of the divisors, each once, in the order of SortRoots: the
// values an equation excludes. False when the root finder could not settle
// them.
bool DivisorRoots(const std::vector<TGaussianCoefficients>& divisors,
                  std::vector<TSolutionRoot>& roots);

// Real roots first in increasing order, then the others by real part, then
// imaginary part.
void SortRoots(std::vector<TSolutionRoot>& roots);

// Frees the roots' trees and empties the list.
void FreeRoots(std::vector<TSolutionRoot>& roots);

} // namespace vorn
