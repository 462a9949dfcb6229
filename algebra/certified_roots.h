#pragma once
// Every complex root of a squarefree polynomial, to 8 decimals that are sure:
// Arb's certified root finder, its precision raised until each part of each
// root rounds to one 8-decimal value.
#include <flint/fmpz_poly.h>

#include <string>
#include <vector>

namespace vorn {

struct TApproximateRoot {
    std::string Real;          // rounded to 8 decimals, never -0: "-1.41421356"
    std::string Imaginary;     // the same; "0.00000000" for a real root
    bool IsReal = false;       // the imaginary part is exactly zero
    double RealValue = 0;      // the parts as numbers, for ordering
    double ImaginaryValue = 0; // (0 for a real root)
};

// The roots of real + i·imaginary, which must be squarefree and of degree 1
// or more. A polynomial whose imaginary part is zero has its real roots
// marked real. False when the finder did not isolate every root within its
// largest precision (roots then holds nothing).
bool CertifiedRoots(const fmpz_poly_t real, const fmpz_poly_t imaginary,
                    std::vector<TApproximateRoot>& roots);

} // namespace vorn
