#include "approx/real_type.h"

#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace vorn {

namespace {

// Rounds |x| to 40 significant bits; 'sticky' says the exact value lies a
// little above x (x itself was truncated), which breaks an apparent tie upward.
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

bool finish(long double magnitude, bool negative, TReal& out) {
    out = 0;
    if (!std::isfinite(magnitude) || magnitude > RealMax) return false;
    if (magnitude < RealMinPositive) return true;
    out = static_cast<double>(negative ? -magnitude : magnitude);
    return true;
}

} // namespace

bool RoundToReal(long double x, TReal& out) {
    out = 0;
    if (std::isnan(x)) return false;
    if (x == 0) return true;
    if (std::isinf(x)) return false;
    return finish(roundSignificand(std::fabs(x), false), x < 0, out);
}

bool TextToReal(std::string_view text, TReal& out) {
    out = 0;
    std::size_t i = 0, digits = 0, points = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') ++digits;
        else if (c == '.' && ++points == 1) continue;
        else return false;
    }
    if (digits == 0) return false;
    std::string s(text);
    // Truncated and rounded-up conversions bracket the exact value; when they
    // differ the decimal was inexact, which decides the ties of the rounding.
    int mode = std::fegetround();
    std::fesetround(FE_TOWARDZERO);
    long double down = std::strtold(s.c_str(), nullptr);
    std::fesetround(FE_UPWARD);
    long double up = std::strtold(s.c_str(), nullptr);
    std::fesetround(mode);
    if (down == 0) return true; // the text is zero (80 digits cannot reach below 10^-80)
    return finish(roundSignificand(down, down != up), false, out);
}

} // namespace vorn
