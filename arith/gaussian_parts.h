// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recognition of Gaussian-integer constants a + b*i in a tree.
#include <cstdint>

#include "tree/node.h"

namespace vorn {

// Form codes of GaussianParts; 0 (None) is false.
namespace GaussianForm {
inline constexpr int None = 0;      // not a Gaussian-integer constant
inline constexpr int Integer = 1;   // n
inline constexpr int Unit = 2;      // i
inline constexpr int Imaginary = 3; // n*i or i*n
inline constexpr int UnitSum = 4;   // i +- m or m +- i
inline constexpr int Full = 5;      // (n*i) +- m or (i*n) +- m
} // namespace GaussianForm

// When x has one of the shapes n*i +- m, n*i, i*n +- m, i*n, i +- m, m +- i,
// i or n (tried in that order, children taken as they stand), sets im and re
// to its parts and returns the form code; otherwise returns 0 and leaves them.
// A part that cannot be negated in 32 bits makes the shape unrecognised.
int GaussianParts(const TNode* x, std::int32_t& im, std::int32_t& re);

} // namespace vorn
