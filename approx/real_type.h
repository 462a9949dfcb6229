// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's real type: a 40-bit significand (hidden bit included) and an
// 8-bit exponent, held in a double. Operations compute in long double and round
// their result to this type.
#include <bit>
#include <cstdint>
#include <string_view>

namespace vorn {

using TReal = double;

inline constexpr int RealSignificandBits = 40;
// (2 - 2^-39) * 2^126 and 2^-128.
inline constexpr double RealLargest = 0x1.fffffffffep+126;
inline constexpr double RealMinPositive = 0x1p-128;

// Rounds to the nearest real (ties to even). A magnitude below the smallest
// positive real becomes 0. Returns false on overflow or NaN (out is then 0).
inline bool RoundToReal(long double x, TReal& out);

// RoundToReal's careful path, for an x whose rounding to a double lands on a
// tie of the real type; 'sticky' says the exact value lies a little beyond |x|.
bool roundRealExactly(long double x, bool sticky, TReal& out);

// The usual case, kept in registers: x rounded to a double first, then the
// double's 13 surplus bits rounded off. The two roundings agree with one
// direct rounding unless the double lands exactly on a tie of the real type.
inline bool RoundToReal(long double x, TReal& out) {
    constexpr std::uint64_t surplus = (std::uint64_t{1} << (53 - RealSignificandBits)) - 1;
    constexpr std::uint64_t halfSurplus = (surplus + 1) >> 1;
    double d = static_cast<double>(x);
    std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
    if ((bits & surplus) == halfSurplus || d != d) return roundRealExactly(x, false, out);
    double r = std::bit_cast<double>((bits + halfSurplus) & ~surplus);
    double magnitude = r < 0 ? -r : r;
    out = magnitude >= RealMinPositive ? r : 0;
    if (magnitude > RealLargest) out = 0; // also infinity
    return magnitude <= RealLargest;
}

// Converts decimal text (digits, optionally a point and more digits) to the
// nearest real. Returns false when the text is not such a number or overflows.
bool TextToReal(std::string_view text, TReal& out);

// Converts the text of an nkReal node to the nearest real: TextToReal's form
// with an optional leading "-" and an optional exponent ("1.5E+20"), as the
// node store writes large values.
bool RealNodeTextToReal(std::string_view text, TReal& out);

} // namespace vorn
