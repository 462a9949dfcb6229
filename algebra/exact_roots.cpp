// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebra/exact_roots.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

using Wide = __int128;

bool parse(const std::string& decimal, std::int64_t& value) {
    const char* end = decimal.data() + decimal.size();
    auto [ptr, error] = std::from_chars(decimal.data(), end, value);
    return error == std::errc() && ptr == end && std::llabs(value) < (std::int64_t(1) << 40);
}

bool small(Wide v) {
    return v <= IntegerLimit && v >= -IntegerLimit;
}

// A number n/d in lowest terms, d > 0.
struct Fraction {
    Wide n, d;
};

Fraction reduced(Wide n, Wide d) {
    if (d < 0) n = -n, d = -d;
    Wide a = n < 0 ? -n : n, b = d;
    while (b != 0)
        a = std::exchange(b, a % b);
    return a == 0 ? Fraction{0, 1} : Fraction{n / a, d / a};
}

// m = k^2·s with s squarefree: the primes up to the cube root of m by trial,
// and what is left, whose primes are all larger, is 1, a prime, the square of
// one or the product of two.
void splitSquare(std::uint64_t m, std::uint64_t& k, std::uint64_t& s) {
    k = 1;
    s = 1;
    for (std::uint64_t p = 2; p * p * p <= m; p += p == 2 ? 1 : 2) {
        while (m % (p * p) == 0) {
            m /= p * p;
            k *= p;
        }
        if (m % p == 0) {
            m /= p;
            s *= p;
        }
    }
    const auto r = static_cast<std::uint64_t>(std::llround(std::sqrt(static_cast<double>(m))));
    if (r > 1 && r * r == m)
        k *= r;
    else
        s *= m;
}

PNode rational(Fraction f) {
    PNode n = NewInteger(static_cast<std::int32_t>(f.n));
    return f.d == 1 ? n : JoinNodes(n, nkDivide, NewInteger(static_cast<std::int32_t>(f.d)));
}

// c·rac(s)·i (rac left out for s = 1, i only when `imaginary`), c = n/d:
// rac(2), (-1)*rac(2), 3*rac(2)/2, rac(3)/2*i, i, (-1)*i, 3/2*i.
PNode term(Fraction c, std::uint64_t s, bool imaginary) {
    if (s == 1) {
        if (!imaginary) return rational(c);
        if (c.n == 1 && c.d == 1) return NewName(ImaginaryName);
        return JoinNodes(rational(c), nkTimes, NewName(ImaginaryName));
    }
    PNode t = NewFunction(RootName, NewInteger(static_cast<std::int32_t>(s)));
    if (c.n != 1) t = JoinNodes(NewInteger(static_cast<std::int32_t>(c.n)), nkTimes, t);
    if (c.d != 1) t = JoinNodes(t, nkDivide, NewInteger(static_cast<std::int32_t>(c.d)));
    return imaginary ? JoinNodes(t, nkTimes, NewName(ImaginaryName)) : t;
}

// p + sign·c·rac(s)(·i), as p-… or p+…, or the term alone when p is 0.
PNode sum(Fraction p, int sign, Fraction c, std::uint64_t s, bool imaginary) {
    if (p.n == 0) return term({sign * c.n, c.d}, s, imaginary);
    return JoinNodes(rational(p), sign < 0 ? nkMinus : nkPlus, term(c, s, imaginary));
}

std::vector<TExactRoot> linearRoot(std::int64_t a0, std::int64_t a1) {
    const Fraction r = reduced(-Wide(a0), a1);
    if (!small(r.n) || !small(r.d)) return {};
    return {{rational(r), true, static_cast<double>(r.n) / static_cast<double>(r.d), 0}};
}

std::vector<TExactRoot> quadraticRoots(std::int64_t c, std::int64_t b, std::int64_t a) {
    const Wide delta = Wide(b) * b - Wide(4) * a * c;
    const Wide magnitude = delta < 0 ? -delta : delta;
    if (magnitude >= (Wide(1) << 62)) return {};
    std::uint64_t k, s;
    splitSquare(static_cast<std::uint64_t>(magnitude), k, s);
    const Fraction p = reduced(-Wide(b), Wide(2) * a);
    const Fraction q = reduced(Wide(k), Wide(2) * (a < 0 ? -a : a));
    if (!small(p.n) || !small(p.d) || !small(q.n) || !small(q.d) || !small(Wide(s))) return {};
    const bool real = delta > 0;
    const double re = static_cast<double>(p.n) / static_cast<double>(p.d);
    const double offset =
        static_cast<double>(q.n) / static_cast<double>(q.d) * std::sqrt(double(s));
    std::vector<TExactRoot> roots;
    for (int sign : {-1, 1})
        roots.push_back({sum(p, sign, q, s, !real), real, real ? re + sign * offset : re,
                         real ? 0 : sign * offset});
    return roots;
}

} // namespace

std::vector<TExactRoot> ExactRoots(const TCoefficients& factor) {
    std::int64_t c[3];
    if (factor.size() < 2 || factor.size() > 3) return {};
    for (std::size_t k = 0; k < factor.size(); ++k)
        if (!parse(factor[k], c[k])) return {};
    return factor.size() == 2 ? linearRoot(c[0], c[1]) : quadraticRoots(c[0], c[1], c[2]);
}

} // namespace vorn
