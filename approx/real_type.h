#pragma once
// The program's real type: a 40-bit significand (hidden bit included) and an
// 8-bit exponent, held in a double. Operations compute in long double and round
// their result to this type.
#include <string_view>

namespace vorn {

using TReal = double;

inline constexpr int RealSignificandBits = 40;
// (2 - 2^-39) * 2^126 and 2^-128.
inline constexpr double RealLargest = 0x1.fffffffffep+126;
inline constexpr double RealMinPositive = 0x1p-128;

// Rounds to the nearest real (ties to even). A magnitude below the smallest
// positive real becomes 0. Returns false on overflow or NaN (out is then 0).
bool RoundToReal(long double x, TReal& out);

// Converts decimal text (digits, optionally a point and more digits) to the
// nearest real. Returns false when the text is not such a number or overflows.
bool TextToReal(std::string_view text, TReal& out);

// Converts the text of an nkReal node to the nearest real: TextToReal's form
// with an optional leading "-" and an optional exponent ("1.5E+20"), as the
// node store writes large values.
bool RealNodeTextToReal(std::string_view text, TReal& out);

} // namespace vorn
