// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebra/certified_roots.h"

#include <acb_poly.h>
#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>

#include "tree/command.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace vorn {

namespace {

constexpr slong FirstPrecision = 64;
// Past this many bits a part that still straddles a rounding boundary is an
// exact boundary value: its midpoint's rounding is taken.
constexpr slong LastPrecision = 8192;

// A vector of complex balls, freed with it.
struct BallVector {
    explicit BallVector(slong n) : items(_acb_vec_init(n)), size(n) {}
    ~BallVector() { _acb_vec_clear(items, size); }
    BallVector(const BallVector&) = delete;
    BallVector& operator=(const BallVector&) = delete;
    acb_ptr items;
    slong size;
};

// An integer polynomial from its decimal coefficients.
struct IntegerPoly {
    explicit IntegerPoly(const TCoefficients& c) {
        fmpz_poly_init(p);
        fmpz_t k;
        fmpz_init(k);
        for (std::size_t n = 0; n < c.size(); ++n) {
            fmpz_set_str(k, c[n].c_str(), 10);
            fmpz_poly_set_coeff_fmpz(p, static_cast<slong>(n), k);
        }
        fmpz_clear(k);
    }
    ~IntegerPoly() { fmpz_poly_clear(p); }
    IntegerPoly(const IntegerPoly&) = delete;
    IntegerPoly& operator=(const IntegerPoly&) = delete;
    fmpz_poly_t p;
};

struct Splitter {
    explicit Splitter(const TGaussianCoefficients& q) : real(q.Real), imaginary(q.Imaginary) {}
    IntegerPoly real, imaginary;
};

// floor(x·10^8 + 1/2): x rounded to 8 decimals, as an integer count of 10^-8.
void roundedCount(fmpz_t count, const arf_t x) {
    arf_t t, half;
    arf_init(t);
    arf_init(half);
    arf_mul_ui(t, x, 100000000, ARF_PREC_EXACT, ARF_RND_DOWN);
    arf_set_d(half, 0.5);
    arf_add(t, t, half, ARF_PREC_EXACT, ARF_RND_DOWN);
    arf_get_fmpz(count, t, ARF_RND_FLOOR);
    arf_clear(t);
    arf_clear(half);
}

// The 8-decimal text of a count of 10^-8: "-1.41421356", "0.00000000".
std::string decimalText(const fmpz_t count) {
    fmpz_t magnitude;
    fmpz_init(magnitude);
    fmpz_abs(magnitude, count);
    std::unique_ptr<char, void (*)(void*)> digits(fmpz_get_str(nullptr, 10, magnitude), flint_free);
    fmpz_clear(magnitude);
    std::string text(digits.get());
    if (text.size() < 9) text.insert(0, 9 - text.size(), '0');
    text.insert(text.size() - 8, ".");
    return fmpz_sgn(count) < 0 ? "-" + text : text;
}

// The 8-decimal text of a part when both ends of its ball round alike (or,
// once the precision is spent, the midpoint's rounding); false otherwise.
bool roundedPart(const arb_t part, slong prec, std::string& text) {
    if (!arb_is_finite(part)) return false;
    fmpz_t low, high;
    fmpz_init(low);
    fmpz_init(high);
    arf_t bound;
    arf_init(bound);
    arb_get_lbound_arf(bound, part, prec);
    roundedCount(low, bound);
    arb_get_ubound_arf(bound, part, prec);
    roundedCount(high, bound);
    if (prec >= LastPrecision) {
        roundedCount(low, arb_midref(part));
        fmpz_set(high, low);
    }
    const bool sure = fmpz_equal(low, high);
    if (sure) text = decimalText(low);
    arf_clear(bound);
    fmpz_clear(low);
    fmpz_clear(high);
    return sure;
}

// The parts as rounded, for ordering: roots whose real parts round alike are
// ordered by their imaginary parts, whatever the last bits of the balls.
bool roundedRoot(const acb_t z, bool real, slong prec, TApproximateRoot& root) {
    root.IsReal = real;
    root.Imaginary = "0.00000000";
    if (!roundedPart(acb_realref(z), prec, root.Real)) return false;
    if (!real && !roundedPart(acb_imagref(z), prec, root.Imaginary)) return false;
    root.RealValue = std::stod(root.Real);
    root.ImaginaryValue = std::stod(root.Imaginary);
    return true;
}

// Which roots are zeros of the splitter: the others are those where its value
// is surely not zero; once half the roots are known not to be zeros, the
// rest are. False when too few are known yet.
bool splitRoots(acb_srcptr roots, slong degree, const Splitter& s, slong prec,
                std::vector<TApproximateRoot>& out) {
    acb_poly_t q;
    acb_poly_init(q);
    acb_poly_set2_fmpz_poly(q, s.real.p, s.imaginary.p, prec);
    acb_t value;
    acb_init(value);
    std::vector<bool> zero(degree);
    slong nonzero = 0;
    for (slong k = 0; k < degree; ++k) {
        acb_poly_evaluate(value, q, roots + k, prec);
        zero[k] = acb_contains_zero(value);
        if (!zero[k]) ++nonzero;
    }
    acb_clear(value);
    acb_poly_clear(q);
    if (2 * nonzero != degree) return false;
    for (slong k = 0; k < degree; ++k)
        out[k].ZeroOf.push_back(zero[k]);
    return true;
}

// The iterations of the root finder at one precision, and their cost counted
// as work of the command before they run (a step being about 10 ns, an
// iteration costing degree^2 products of numbers of prec bits), so that a
// polynomial whose roots want more precision than a second gives stops with
// "Calcul trop long." instead of freezing the program.
slong countedIterations(slong degree, slong prec) {
    const slong iterations = 4 * degree + 20;
    const double limbs = static_cast<double>((prec + 63) / 64);
    const double steps = 2.0 * static_cast<double>(iterations) *
                         static_cast<double>(degree * degree) * std::pow(limbs, 1.6);
    ServedCommand().CountWork(static_cast<std::uint64_t>(std::min(steps, 1e15)));
    return iterations;
}

// One attempt at a precision: every root isolated, the real ones proved real,
// every part rounded surely, every splitter's zeros known.
bool attempt(const IntegerPoly& f, const std::vector<std::unique_ptr<Splitter>>& splitters,
             slong prec, std::vector<TApproximateRoot>& roots) {
    const slong degree = fmpz_poly_degree(f.p);
    const slong iterations = countedIterations(degree, prec);
    acb_poly_t p;
    acb_poly_init(p);
    acb_poly_set_fmpz_poly(p, f.p, prec);
    BallVector found(degree);
    bool ok = acb_poly_find_roots(found.items, p, nullptr, iterations, prec) == degree &&
              acb_poly_validate_real_roots(found.items, p, prec);
    acb_poly_clear(p);
    roots.assign(ok ? degree : 0, TApproximateRoot());
    for (slong k = 0; ok && k < degree; ++k) {
        const bool isReal = arb_contains_zero(acb_imagref(found.items + k));
        ok = roundedRoot(found.items + k, isReal, prec, roots[k]);
    }
    for (std::size_t s = 0; ok && s < splitters.size(); ++s)
        ok = splitRoots(found.items, degree, *splitters[s], prec, roots);
    if (!ok) roots.clear();
    return ok;
}

} // namespace

bool CertifiedRoots(const TCoefficients& factor,
                    const std::vector<TGaussianCoefficients>& splitters,
                    std::vector<TApproximateRoot>& roots) {
    IntegerPoly f(factor);
    std::vector<std::unique_ptr<Splitter>> split;
    for (const TGaussianCoefficients& q : splitters)
        split.push_back(std::make_unique<Splitter>(q));
    for (slong prec = FirstPrecision; prec <= LastPrecision; prec *= 2) {
        if (!attempt(f, split, prec, roots)) continue;
        std::sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) {
            return a.RealValue != b.RealValue ? a.RealValue < b.RealValue
                                              : a.ImaginaryValue < b.ImaginaryValue;
        });
        return true;
    }
    return false;
}

} // namespace vorn
