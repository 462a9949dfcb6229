// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every complex root of an irreducible integer polynomial, to 8 decimals that
// are sure: Arb's certified root finder, its precision raised until each part
// of each root rounds to one 8-decimal value. The one module that sees Arb.
#include <string>
#include <vector>

namespace vorn {

// A polynomial's coefficients as decimal texts, the constant first.
using TCoefficients = std::vector<std::string>;

// A polynomial with Gaussian-integer coefficients: Real + i·Imaginary.
struct TGaussianCoefficients {
    TCoefficients Real;
    TCoefficients Imaginary;
};

struct TApproximateRoot {
    std::string Real;          // rounded to 8 decimals, never -0: "-1.41421356"
    std::string Imaginary;     // the same; "0.00000000" for a real root
    bool IsReal = false;       // the imaginary part is exactly zero
    double RealValue = 0;      // the parts as numbers, for ordering
    double ImaginaryValue = 0; // (0 for a real root)
    // For each splitting polynomial given, whether the root is one of its zeros.
    std::vector<bool> ZeroOf;
};

// The roots of `factor`, an irreducible integer polynomial of degree 1 or
// more, ordered by real part, then imaginary part; its real roots are marked
// real. Each polynomial of `splitters` has half of these roots among its
// zeros (the factor divides q·conj(q) but not q): ZeroOf tells which. False
// when the finder did not settle every root within its largest precision.
bool CertifiedRoots(const TCoefficients& factor,
                    const std::vector<TGaussianCoefficients>& splitters,
                    std::vector<TApproximateRoot>& roots);

} // namespace vorn
