#include "algebra/certified_roots.h"

#include <acb_poly.h>
#include <flint/fmpz.h>

#include <memory>

namespace vorn {

namespace {

constexpr slong FirstPrecision = 64;
// Past this many bits a part that still straddles a rounding boundary is an
// exact boundary value: its midpoint's rounding is taken.
constexpr slong LastPrecision = 8192;

// The roots of one attempt, freed with it.
struct RootVector {
    explicit RootVector(slong n) : items(_acb_vec_init(n)), size(n) {}
    ~RootVector() { _acb_vec_clear(items, size); }
    RootVector(const RootVector&) = delete;
    RootVector& operator=(const RootVector&) = delete;
    acb_ptr items;
    slong size;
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
bool roundedPart(const arb_t part, slong prec, bool last, std::string& text) {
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
    if (last) {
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

bool roundedRoot(const acb_t z, bool real, slong prec, bool last, TApproximateRoot& root) {
    root.IsReal = real;
    if (!roundedPart(acb_realref(z), prec, last, root.Real)) return false;
    root.RealValue = arf_get_d(arb_midref(acb_realref(z)), ARF_RND_NEAR);
    if (real) {
        root.Imaginary = "0.00000000";
        root.ImaginaryValue = 0;
        return true;
    }
    root.ImaginaryValue = arf_get_d(arb_midref(acb_imagref(z)), ARF_RND_NEAR);
    return roundedPart(acb_imagref(z), prec, last, root.Imaginary);
}

// One attempt at a precision: every root isolated, the real ones proved real,
// every part rounded surely.
bool attempt(const fmpz_poly_t real, const fmpz_poly_t imaginary, slong prec,
             std::vector<TApproximateRoot>& roots) {
    const slong degree = fmpz_poly_degree(real) > fmpz_poly_degree(imaginary)
                             ? fmpz_poly_degree(real)
                             : fmpz_poly_degree(imaginary);
    const bool realPolynomial = fmpz_poly_is_zero(imaginary);
    acb_poly_t p;
    acb_poly_init(p);
    acb_poly_set2_fmpz_poly(p, real, imaginary, prec);
    RootVector found(degree);
    bool ok = acb_poly_find_roots(found.items, p, nullptr, 0, prec) == degree;
    if (ok && realPolynomial) ok = acb_poly_validate_real_roots(found.items, p, prec);
    const bool last = prec >= LastPrecision;
    roots.assign(ok ? degree : 0, TApproximateRoot());
    for (slong k = 0; ok && k < degree; ++k) {
        const bool isReal = realPolynomial && arb_contains_zero(acb_imagref(found.items + k));
        ok = roundedRoot(found.items + k, isReal, prec, last, roots[k]);
    }
    acb_poly_clear(p);
    if (!ok) roots.clear();
    return ok;
}

} // namespace

bool CertifiedRoots(const fmpz_poly_t real, const fmpz_poly_t imaginary,
                    std::vector<TApproximateRoot>& roots) {
    for (slong prec = FirstPrecision; prec <= LastPrecision; prec *= 2)
        if (attempt(real, imaginary, prec, roots)) return true;
    return false;
}

} // namespace vorn
