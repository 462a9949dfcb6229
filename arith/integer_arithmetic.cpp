// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/integer_arithmetic.h"

#include "tree/command.h"

namespace vorn {

namespace {

// x mod y with truncating division, y != 0; x mod -1 is 0 even for the most
// negative x, where the machine division would overflow.
template <typename T> T remainderOf(T x, T y) {
    return y == -1 ? 0 : x % y;
}

// Euclid on signed values: start from the larger and the smaller operand.
template <typename T> T gcdOf(T a, T b) {
    T x = a < b ? b : a;
    T y = a < b ? a : b;
    if (y == 0) return x;
    for (;;) {
        T r = remainderOf(x, y);
        if (r == 0) return y;
        x = y;
        y = r;
    }
}

std::int64_t magnitude(std::int64_t v) {
    return v < 0 ? -v : v;
}

// The next wheel candidate after d: 2 -> 3, 3 -> 5, then steps of 2 and 4.
std::int32_t nextCandidate(std::int32_t d) {
    if (d == 2) return 3;
    if (d == 3) return 5;
    return d % 6 == 1 ? d + 4 : d + 2;
}

// b^e mod m, for m < 2^32: every product fits 64 bits.
std::uint64_t powerMod(std::uint64_t b, std::uint32_t e, std::uint32_t m) {
    std::uint64_t r = 1;
    for (b %= m; e != 0; e >>= 1) {
        if (e & 1) r = r * b % m;
        b = b * b % m;
    }
    return r;
}

// One round of Miller-Rabin for odd n > base: false when base proves n
// composite. n - 1 = d * 2^s with d odd.
bool strongProbablePrime(std::uint32_t n, std::uint32_t base, std::uint32_t d, int s) {
    std::uint64_t x = powerMod(base, d, n);
    if (x == 1 || x == n - 1) return true;
    for (int k = 1; k < s; ++k) {
        x = x * x % n;
        if (x == n - 1) return true;
    }
    return false;
}

} // namespace

bool IsPrime(std::uint32_t n) {
    static constexpr std::uint32_t SmallPrimes[] = {2,  3,  5,  7,  11, 13, 17, 19, 23,
                                                    29, 31, 37, 41, 43, 47, 53, 59, 61};
    if (n < 2) return false;
    for (std::uint32_t p : SmallPrimes)
        if (n % p == 0) return n == p;
    if (n < 64 * 64) return true;
    std::uint32_t d = n - 1;
    int s = 0;
    for (; d % 2 == 0; d /= 2)
        ++s;
    for (std::uint32_t base : {2u, 7u, 61u})
        if (!strongProbablePrime(n, base, d, s)) return false;
    return true;
}

std::int32_t Gcd(std::int32_t a, std::int32_t b) {
    return gcdOf(a, b);
}

std::int32_t Lcm(std::int32_t a, std::int32_t b) {
    if (a == 0 || b == 0) return 0;
    // In 64 bits, so that INT32_MIN / -1 and the product cannot overflow.
    std::int64_t q = std::int64_t{a} / Gcd(a, b);
    if (magnitude(q) * magnitude(b) > 2147483647) return 0;
    return static_cast<std::int32_t>(q * b);
}

void ReduceFraction(std::int32_t& num, std::int32_t& den) {
    // 64 bits, so that negating INT32_MIN is defined.
    std::int64_t n = num, d = den;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    std::int64_t g = gcdOf(n, d);
    if (g != 0) {
        n /= g;
        d /= g;
    }
    // A pair that only fits before its sign was moved is left as it was.
    if (n < INT32_MIN || n > INT32_MAX || d < INT32_MIN || d > INT32_MAX) return;
    num = static_cast<std::int32_t>(n);
    den = static_cast<std::int32_t>(d);
}

std::int32_t SmallestPrimeFactor(TCommand& command, std::int32_t n) {
    return n > 1 ? NextFactor(command, n, 2) : 1;
}

std::int32_t NextFactor(TCommand& command, std::int32_t n, std::int32_t start) {
    // Candidates below 2 are no factors (and 0 would divide by zero).
    std::int64_t d = start < 2 ? 2 : start;
    if (n <= d) return n;
    if (n % d == 0) return static_cast<std::int32_t>(d);
    const auto un = static_cast<std::uint32_t>(n);
    if (un >= WorthAPrimalityTest && IsPrime(un)) return n; // no trial division to its root
    if (d == 2) {
        d = 3;
        if (n % 3 == 0) return 3;
    }
    if (d == 3) d = 1;
    std::int64_t step = d % 6 == 1 ? 4 : 2;
    std::uint32_t r;
    // d and its square in 64 bits: both may pass 2^31 near the top of the
    // range. n > d > 0 here and d stays below 2^32, so the remainder can be
    // taken in 32 bits, which is much faster than in 64.
    std::uint64_t tried = 0;
    do {
        d += step;
        r = un % static_cast<std::uint32_t>(d);
        step = 6 - step;
        ++tried;
    } while (d * d <= n && r != 0);
    command.CountWork(tried); // each trial division is a step of the command's work
    return r == 0 ? static_cast<std::int32_t>(d) : n;
}

std::int32_t SquarePart(TCommand& command, std::int32_t n) {
    std::int32_t result = 1;
    std::int32_t d = SmallestPrimeFactor(command, n);
    while (d != n) {
        n /= d;
        if (n % d == 0) {
            // A second factor d: it goes into the square part, and d is
            // tried again for a higher power.
            result *= d;
            n /= d;
        } else {
            d = nextCandidate(d);
        }
        d = NextFactor(command, n, d);
    }
    return result;
}

} // namespace vorn
