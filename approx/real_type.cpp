// SPDX-License-Identifier: GPL-3.0-or-later
#include "approx/real_type.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <new>
#include <string>

namespace vorn {

namespace {

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
constexpr int droppedBits = 64 - RealSignificandBits;
constexpr std::uint64_t droppedMask = (std::uint64_t{1} << droppedBits) - 1;
constexpr std::uint64_t halfDropped = std::uint64_t{1} << (droppedBits - 1);

// Rounds x to the real type by working on the bits of the x87 extended format
// (64-bit significand with an explicit leading bit). 'sticky' says the exact
// value lies a little beyond |x|, which breaks an apparent tie away from zero.
bool roundExtended(long double x, bool sticky, TReal& out) {
    std::uint64_t m = 0;
    std::uint16_t signExp = 0;
    std::memcpy(&m, &x, 8);
    std::memcpy(&signExp, reinterpret_cast<const char*>(&x) + 8, 2);
    int e = (signExp & 0x7fff) - 16383; // x = m * 2^(e - 63)
    out = 0;
    if (e == 0x7fff - 16383) return false; // infinity or NaN
    if (m == 0 || e < -130) return true;   // zero, or far below the smallest real
    if (e > 128) return false;
    std::uint64_t low = m & droppedMask;
    m -= low;
    if (low > halfDropped || (low == halfDropped && (sticky || (m >> droppedBits) & 1))) {
        m += std::uint64_t{1} << droppedBits;
        if (m == 0) m = std::uint64_t{1} << 63, ++e;
    }
    std::uint64_t bits = (std::uint64_t(e + 1023) << 52) | ((m << 1) >> 12);
    if (signExp & 0x8000) bits |= std::uint64_t{1} << 63;
    double r;
    std::memcpy(&r, &bits, 8);
    if (std::fabs(r) > RealLargest) return false;
    if (std::fabs(r) >= RealMinPositive) out = r;
    return true;
}

} // namespace

bool roundRealExactly(long double x, bool sticky, TReal& out) {
    return roundExtended(x, sticky, out);
}

namespace {
#else
// Portable rounding of |x| to 40 significant bits, for platforms whose long
// double is not the x87 extended type.
long double roundSignificand(long double x, bool sticky) {
    int e = 0;
    long double f = std::frexp(x, &e); // x = f * 2^e, 0.5 <= f < 1
    long double scaled = std::ldexp(f, RealSignificandBits);
    long double whole = std::floor(scaled);
    long double rest = scaled - whole;
    bool up = rest > 0.5L || (rest == 0.5L && (sticky || std::fmod(whole, 2.0L) != 0));
    if (up) whole += 1;
    return std::ldexp(whole, e - RealSignificandBits);
}

} // namespace

bool roundRealExactly(long double x, bool sticky, TReal& out) {
    out = 0;
    if (std::isnan(x) || std::isinf(x)) return false;
    if (x == 0) return true;
    long double magnitude = roundSignificand(std::fabs(x), sticky);
    if (magnitude > RealLargest) return false;
    if (magnitude >= RealMinPositive) out = static_cast<double>(x < 0 ? -magnitude : magnitude);
    return true;
}

namespace {
#endif

// A decimal number split into its significant digits and a power of ten.
struct Decimal {
    std::uint64_t digits = 0; // valid while significant <= 19
    int significant = 0;      // digits counted from the first non-zero one
    int scale = 0;            // value = digits * 10^scale
    bool any = false;
};

// Reads digits with at most one point from text[i...]; stops at anything else.
std::size_t scanMantissa(std::string_view text, std::size_t i, Decimal& d) {
    bool point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            d.any = true;
            if (d.significant == 0 && c == '0') {
                if (point) --d.scale;
                continue;
            }
            if (++d.significant <= 19) {
                d.digits = d.digits * 10 + std::uint64_t(c - '0');
                if (point) --d.scale;
            } else if (!point) {
                ++d.scale; // only the count matters: this takes the slow path
            }
        } else {
            break;
        }
    }
    return i;
}

// The text's value rounded in the given mode, read in the "C" locale: the
// texts always have a decimal point, whatever locale the process runs under
// (Qt sets the user's at start). The slow path is rare: the locale is made
// for each call rather than kept by the process.
long double readRounded(const std::string& s, int mode) {
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (c == locale_t{}) throw std::bad_alloc();
    const int before = std::fegetround();
    std::fesetround(mode);
    const long double value = strtold_l(s.c_str(), nullptr, c);
    std::fesetround(before);
    freelocale(c);
    return value;
}

// Correctly rounded conversion through the C library, bracketing the exact
// value between its truncated and rounded-up conversions.
bool slowConvert(std::string_view text, bool negative, TReal& out) {
    const std::string s(text);
    const long double down = readRounded(s, FE_TOWARDZERO);
    const long double up = readRounded(s, FE_UPWARD);
    out = 0;
    if (down == 0) return true;
    if (!roundRealExactly(down, down != up, out)) return false;
    if (negative) out = -out;
    return true;
}

// 10^0 to 10^27, all exact in a significand of 64 bits (5^27 < 2^63).
constexpr auto powersOfTen = [] {
    std::array<long double, 28> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

constexpr long double largestAsText = 1.7014118350000001e38L;

enum class Conversion { unsure, done, overflow };

// digits * 10^scale in one correctly rounded extended operation, unless the
// result sits on a tie of the real type, where that one rounding could hide on
// which side the exact value lies. (Seen through its rounding to a double: a
// double that is not on a tie rounds to the real as the exact value does.)
Conversion fastConvert(const Decimal& d, bool negative, TReal& out) {
    if (LDBL_MANT_DIG < 64 || d.significant > 19 || d.scale > 27 || d.scale < -27)
        return Conversion::unsure;
    long double v = static_cast<long double>(d.digits);
    if (d.scale > 0) v *= powersOfTen[d.scale];
    if (d.scale < 0) v /= powersOfTen[-d.scale];
    constexpr std::uint64_t surplus = (std::uint64_t{1} << (53 - RealSignificandBits)) - 1;
    std::uint64_t bits = std::bit_cast<std::uint64_t>(static_cast<double>(v));
    if (d.scale != 0 && (bits & surplus) == (surplus + 1) / 2) return Conversion::unsure;
    if (!RoundToReal(v, out)) return Conversion::overflow;
    if (negative) out = -out;
    return Conversion::done;
}

bool convertDecimal(std::string_view text, const Decimal& d, bool negative, TReal& out) {
    if (d.digits == 0 && d.significant == 0) return out = 0, true;
    switch (fastConvert(d, negative, out)) {
    case Conversion::done:
        return true;
    case Conversion::overflow:
        return false;
    case Conversion::unsure:
        break;
    }
    return slowConvert(text, negative, out);
}

} // namespace

bool TextToReal(std::string_view text, TReal& out) {
    out = 0;
    Decimal d;
    if (scanMantissa(text, 0, d) != text.size() || !d.any) return false;
    return convertDecimal(text, d, false, out);
}

bool RealNodeTextToReal(std::string_view text, TReal& out) {
    out = 0;
    bool negative = !text.empty() && text[0] == '-';
    std::string_view body = text.substr(negative ? 1 : 0);
    Decimal d;
    std::size_t i = scanMantissa(body, 0, d);
    if (!d.any) return false;
    if (i < body.size() && (body[i] == 'E' || body[i] == 'e')) {
        std::size_t j = i + 1;
        bool minus = j < body.size() && body[j] == '-';
        if (j < body.size() && (body[j] == '+' || body[j] == '-')) ++j;
        int exponent = 0;
        std::size_t first = j;
        for (; j < body.size() && body[j] >= '0' && body[j] <= '9'; ++j)
            exponent = std::min(exponent * 10 + (body[j] - '0'), 100000);
        if (j == first) return false;
        d.scale += minus ? -exponent : exponent;
        i = j;
    }
    if (i != body.size()) return false;
    if (convertDecimal(body, d, negative, out)) return true;
    // The store writes large values with ten significant digits, and the
    // largest real then reads as 1.701411835E+38, just out of range.
    long double approximate = d.digits * std::pow(10.0L, d.scale);
    if (d.significant > 19 || approximate > largestAsText) return false;
    out = negative ? -RealLargest : RealLargest;
    return true;
}

} // namespace vorn
