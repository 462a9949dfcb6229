#pragma once
// Recognition of Gaussian-integer constants a + b*i in a tree.
#include <cstdint>

#include "tree/node.h"

namespace vorn {

// Form codes of GaussianParts.
enum TGaussianForm : int {
    gfNone = 0,      // not a Gaussian-integer constant
    gfInteger = 1,   // n
    gfUnit = 2,      // i
    gfImaginary = 3, // n*i or i*n
    gfUnitSum = 4,   // i +- m or m +- i
    gfFull = 5,      // (n*i) +- m or (i*n) +- m
};

// When x has one of the shapes n*i +- m, n*i, i*n +- m, i*n, i +- m, m +- i,
// i or n (tried in that order, children taken as they stand), sets im and re
// to its parts and returns the form code; otherwise returns 0 and leaves them.
// A part that cannot be negated in 32 bits makes the shape unrecognised.
int GaussianParts(const TNode* x, std::int32_t& im, std::int32_t& re);

// Whether a node is the imaginary unit: the name "i", exactly.
bool IsImaginaryUnit(const TNode* x);

} // namespace vorn
