// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small functions on signed 32-bit integers for the exact calculation. They use
// truncating division (the remainder takes the sign of the dividend), take no
// absolute values unless stated, keep no state and allocate nothing. No input,
// INT32_MIN included, makes them overflow or divide by zero.
#include <cstdint>

#include "tree/command.h"

namespace vorn {

// Greatest common divisor by Euclid on the signed values: Gcd(-6, 4) = -2,
// Gcd(-4, 6) = 2, Gcd(0, 0) = 0.
std::int32_t Gcd(std::int32_t a, std::int32_t b);

// Least common multiple A / Gcd(A, B) * B; 0 when A or B is 0 or when the
// magnitude of the result would exceed 2147483647.
std::int32_t Lcm(std::int32_t a, std::int32_t b);

// Makes Den non-negative, then divides both by their Gcd (nothing when both
// are 0). The value is kept; the denominator may end negative, (-6, 4) -> (3, -2).
void ReduceFraction(std::int32_t& num, std::int32_t& den);

// Whether N is prime: a deterministic Miller-Rabin test (bases 2, 7 and 61
// decide every 32-bit N) after division by the primes below 64.
bool IsPrime(std::uint32_t n);

// Below this, trial division up to the root costs less than the test.
inline constexpr std::uint32_t WorthAPrimalityTest = 1u << 20;

// The smallest prime factor of N for N > 1; 1 for N <= 1.
std::int32_t SmallestPrimeFactor(TCommand& command, std::int32_t n);

// The smallest divisor of N from Start upward on the 6k+-1 wheel (after 2 and
// 3); N itself when none is found up to the square root of N.
std::int32_t NextFactor(TCommand& command, std::int32_t n, std::int32_t start);

// The largest S with S*S dividing N, for N >= 1; 1 for N <= 1.
std::int32_t SquarePart(TCommand& command, std::int32_t n);

} // namespace vorn
