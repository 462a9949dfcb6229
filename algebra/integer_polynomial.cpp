// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebra/integer_polynomial.h"

#include <flint/fmpz.h>
#include <flint/fmpz_mpoly.h>
#include <flint/fmpz_mpoly_factor.h>
#include <flint/fmpz_poly.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tree/command.h"

namespace vorn {

// Does exact arithmetic on polynomials with integer coefficients in several variables, on top of
// FLINT. A ring owns the FLINT context, and each polynomial shares its ring, so the context
// outlives the data that needs it; the operands of one operation must belong to the same ring. The
// costly operations first count an estimated cost as work of the served command, and those that
// can enlarge coefficients or exponents test the limits and throw PolynomialLimitError before
// FLINT computes. Terms stand in lexicographic order, highest first, which the factorisation and
// the term accessors rely on.
class PolynomialRing {
  public:
    explicit PolynomialRing(std::size_t variables) {
        // A number without variables still gets a ring of one variable, so the context is not
        // empty.
        fmpz_mpoly_ctx_init(ctx, static_cast<slong>(std::max<std::size_t>(variables, 1)), ORD_LEX);
    }
    ~PolynomialRing() { fmpz_mpoly_ctx_clear(ctx); }
    // A copy would hold the same FLINT storage and clear it a second time.
    PolynomialRing(const PolynomialRing&) = delete;
    PolynomialRing& operator=(const PolynomialRing&) = delete;

    // Polynomials hold their ring as const; mutable still lets them hand the context to FLINT
    // functions.
    mutable fmpz_mpoly_ctx_t ctx;
};

struct IntegerPolynomial::Data {
    explicit Data(const fmpz_mpoly_ctx_t ctx) { fmpz_mpoly_init(p, ctx); }
    fmpz_mpoly_t p;
};

// FLINT keeps the integers it frees in a cache of each thread; a thread that
// ends releases its cache (commands run on threads of their own).
struct ThreadCacheRelease {
    ~ThreadCacheRelease() { flint_cleanup(); }
};

PRing MakePolynomialRing(std::size_t variables) {
    // Built when a thread first passes here; its destructor runs as that thread ends.
    thread_local ThreadCacheRelease release;
    return std::make_shared<const PolynomialRing>(variables);
}

namespace {

// An estimated cost counted as the command's work, saturating.
void countCost(double steps) {
    // The cap comes before the cast because a double too large for 64 bits has no defined integer
    // value. The added 1 makes even a zero estimate count.
    ServedCommand().CountWork(static_cast<std::uint64_t>(std::min(steps, 1e15)) + 1);
}

std::uint64_t coefficientBits(const fmpz_mpoly_t p) {
    // FLINT returns the bit count negated when a coefficient is negative, so the sign is dropped.
    return static_cast<std::uint64_t>(std::llabs(fmpz_mpoly_max_bits(p)));
}

double words(const fmpz_mpoly_t p) {
    // A fractional size, at least 1: coefficients of 96 bits give 1 + 1.5 = 2.5 words.
    return 1.0 + static_cast<double>(coefficientBits(p)) / 64.0;
}

double terms(const fmpz_mpoly_t p) {
    return static_cast<double>(fmpz_mpoly_length(p, nullptr));
}

void checkBits(std::uint64_t bits) {
    if (bits > MaxCoefficientBits) throw PolynomialLimitError();
}

} // namespace

IntegerPolynomial::IntegerPolynomial(PRing ring) : ring_(std::move(ring)) {
    // With a null ring there is no data; such a polynomial may only be assigned to, moved or
    // destroyed.
    if (ring_) data_ = std::make_unique<Data>(ring_->ctx);
}

IntegerPolynomial::IntegerPolynomial(PRing ring, std::int64_t constant) : IntegerPolynomial(ring) {
    fmpz_mpoly_set_si(data_->p, static_cast<slong>(constant), ring_->ctx);
}

IntegerPolynomial IntegerPolynomial::Variable(PRing ring, std::size_t index) {
    IntegerPolynomial v(ring);
    fmpz_mpoly_gen(v.data_->p, static_cast<slong>(index), v.ring_->ctx);
    return v;
}

IntegerPolynomial IntegerPolynomial::FromDecimal(PRing ring, const std::string& decimal) {
    IntegerPolynomial c(ring);
    fmpz_t value;
    fmpz_init(value);
    fmpz_set_str(value, decimal.c_str(), 10);
    fmpz_mpoly_set_fmpz(c.data_->p, value, c.ring_->ctx);
    fmpz_clear(value);
    return c;
}

IntegerPolynomial::IntegerPolynomial(const IntegerPolynomial& other)
    : IntegerPolynomial(other.ring_) {
    fmpz_mpoly_set(data_->p, other.data_->p, ring_->ctx);
}

// The source keeps its ring but loses its data; after this it may only be assigned to or
// destroyed.
IntegerPolynomial::IntegerPolynomial(IntegerPolynomial&& other) noexcept
    : ring_(other.ring_), data_(std::move(other.data_)) {}

IntegerPolynomial& IntegerPolynomial::operator=(const IntegerPolynomial& other) {
    // The copy is made in full before the swap, so a failure while copying leaves this polynomial
    // as it was.
    if (this != &other) *this = IntegerPolynomial(other);
    return *this;
}

IntegerPolynomial& IntegerPolynomial::operator=(IntegerPolynomial&& other) noexcept {
    // Ring and data are swapped together because the data must be cleared with the context it was
    // made with. The old value is freed when the other object dies.
    std::swap(ring_, other.ring_);
    std::swap(data_, other.data_);
    return *this;
}

IntegerPolynomial::~IntegerPolynomial() {
    if (data_) fmpz_mpoly_clear(data_->p, ring_->ctx);
}

std::size_t IntegerPolynomial::VariableCount() const {
    return static_cast<std::size_t>(fmpz_mpoly_ctx_nvars(ring_->ctx));
}

bool IntegerPolynomial::IsZero() const {
    return fmpz_mpoly_is_zero(data_->p, ring_->ctx);
}

bool IntegerPolynomial::IsOne() const {
    return fmpz_mpoly_is_one(data_->p, ring_->ctx);
}

bool IntegerPolynomial::IsConstant() const {
    return fmpz_mpoly_is_fmpz(data_->p, ring_->ctx);
}

bool IntegerPolynomial::operator==(const IntegerPolynomial& other) const {
    return fmpz_mpoly_equal(data_->p, other.data_->p, ring_->ctx);
}

IntegerPolynomial IntegerPolynomial::operator+(const IntegerPolynomial& other) const {
    countCost((terms(data_->p) + terms(other.data_->p)) *
              (words(data_->p) + words(other.data_->p)));
    // A sum can carry into one more bit: 7+7 = 14 goes from 3 bits to 4.
    checkBits(std::max(coefficientBits(data_->p), coefficientBits(other.data_->p)) + 1);
    IntegerPolynomial sum(ring_);
    fmpz_mpoly_add(sum.data_->p, data_->p, other.data_->p, ring_->ctx);
    return sum;
}

IntegerPolynomial IntegerPolynomial::operator-(const IntegerPolynomial& other) const {
    return *this + (-other);
}

IntegerPolynomial IntegerPolynomial::operator-() const {
    countCost(terms(data_->p) * words(data_->p));
    IntegerPolynomial negative(ring_);
    fmpz_mpoly_neg(negative.data_->p, data_->p, ring_->ctx);
    return negative;
}

IntegerPolynomial IntegerPolynomial::operator*(const IntegerPolynomial& other) const {
    const double t1 = terms(data_->p), t2 = terms(other.data_->p);
    countCost(t1 * t2 * (words(data_->p) + words(other.data_->p)));
    // A coefficient of the product adds up at most min(t1, t2) products, hence the logarithm. With
    // 2 and 3 terms of 3 and 4 bits the bound is 3+4+1+1 = 9 bits, and the largest possible value,
    // 2*7*15 = 210, fits.
    checkBits(coefficientBits(data_->p) + coefficientBits(other.data_->p) +
              static_cast<std::uint64_t>(std::log2(std::min(t1, t2) + 1)) + 1);
    for (std::size_t v = 0; v < VariableCount(); ++v)
        if (Degree(v) + other.Degree(v) > MaxExponent) throw PolynomialLimitError();
    IntegerPolynomial product(ring_);
    fmpz_mpoly_mul(product.data_->p, data_->p, other.data_->p, ring_->ctx);
    return product;
}

IntegerPolynomial IntegerPolynomial::Power(std::uint64_t exponent) const {
    // Comes before the test for zero, so 0 to the power 0 is 1, and before the division by the
    // exponent below.
    if (exponent == 0) return IntegerPolynomial(ring_, 1);
    if (IsZero()) return *this;
    // Dividing the limit avoids an overflowing product: were the limit 100, exponent 30 would
    // allow degree 3 (90) and refuse 4 (120).
    for (std::size_t v = 0; v < VariableCount(); ++v)
        if (Degree(v) > MaxExponent / exponent) throw PolynomialLimitError();
    if (TermCount() == 1) {
        // A monomial: the exponents multiply and the coefficient is raised.
        const std::uint64_t bits = coefficientBits(data_->p); // 1 for a coefficient ±1
        // A coefficient of b bits raised to e has at most b*e bits: 3^10 is bounded by 20 and
        // takes 16. For ±1 nothing grows, so a high power of x alone is not refused here.
        checkBits(bits > 1 ? bits * exponent : 0);
        countCost(words(data_->p) * static_cast<double>(exponent) / 64.0 * VariableCount());
        IntegerPolynomial result(ring_);
        fmpz_mpoly_pow_ui(result.data_->p, data_->p, exponent, ring_->ctx);
        return result;
    }
    // Square and multiply, each product counted before it is made.
    IntegerPolynomial result(ring_, 1), square = *this;
    for (;;) {
        if (exponent & 1) result = result * square;
        exponent >>= 1;
        // Leaving before the next squaring matters: for exponent 5 the result goes p, then p*p^4,
        // and p^8, which could pass a limit for nothing, is not made.
        if (exponent == 0) return result;
        square = square * square;
    }
}

bool IntegerPolynomial::Divide(const IntegerPolynomial& divisor,
                               IntegerPolynomial& quotient) const {
    countCost(terms(data_->p) * terms(divisor.data_->p) *
              (words(data_->p) + words(divisor.data_->p)));
    // The quotient is built apart, so the caller may pass the dividend itself as the quotient, and
    // an inexact division returns false with it unchanged.
    IntegerPolynomial q(ring_);
    if (!fmpz_mpoly_divides(q.data_->p, data_->p, divisor.data_->p, ring_->ctx)) return false;
    quotient = std::move(q);
    return true;
}

IntegerPolynomial IntegerPolynomial::Gcd(const IntegerPolynomial& other) const {
    const double t = terms(data_->p) + terms(other.data_->p);
    countCost(t * t * (words(data_->p) + words(other.data_->p)) * VariableCount());
    IntegerPolynomial g(ring_);
    // When FLINT finds no answer, 1 stands in: it divides both polynomials, so dividing by it
    // keeps a quotient's value, though a common factor may remain.
    if (!fmpz_mpoly_gcd(g.data_->p, data_->p, other.data_->p, ring_->ctx))
        g = IntegerPolynomial(ring_, 1);
    return g;
}

std::size_t IntegerPolynomial::TermCount() const {
    return static_cast<std::size_t>(fmpz_mpoly_length(data_->p, ring_->ctx));
}

std::string IntegerPolynomial::Coefficient(std::size_t term) const {
    fmpz_t c;
    fmpz_init(c);
    fmpz_mpoly_get_term_coeff_fmpz(c, data_->p, static_cast<slong>(term), ring_->ctx);
    // FLINT allocates the text, which must go back through flint_free once copied.
    char* text = fmpz_get_str(nullptr, 10, c);
    std::string decimal(text);
    flint_free(text);
    fmpz_clear(c);
    return decimal;
}

Exponents IntegerPolynomial::TermExponents(std::size_t term) const {
    // Sized from the context, which may have one variable more than was asked for; FLINT writes
    // one word per variable.
    Exponents e(VariableCount());
    fmpz_mpoly_get_term_exp_ui(reinterpret_cast<ulong*>(e.data()), data_->p,
                               static_cast<slong>(term), ring_->ctx);
    return e;
}

std::uint64_t IntegerPolynomial::Degree(std::size_t variable) const {
    // FLINT gives the zero polynomial degree -1, which would become a huge unsigned number.
    if (IsZero()) return 0;
    return static_cast<std::uint64_t>(
        fmpz_mpoly_degree_si(data_->p, static_cast<slong>(variable), ring_->ctx));
}

std::uint64_t IntegerPolynomial::TotalDegree() const {
    if (IsZero()) return 0;
    return static_cast<std::uint64_t>(fmpz_mpoly_total_degree_si(data_->p, ring_->ctx));
}

std::size_t IntegerPolynomial::CoefficientWords() const {
    // The fraction is cut off: 96-bit coefficients count as 2.
    return static_cast<std::size_t>(words(data_->p));
}

// Rebuilt term by term: the new exponent and coefficient of each term, the
// like terms that this makes combined at the end.
template <typename TermRule>
static void rebuildTerms(const fmpz_mpoly_t source, fmpz_mpoly_t target, const fmpz_mpoly_ctx_t ctx,
                         std::size_t nvars, TermRule rule) {
    Exponents e(nvars);
    fmpz_t c;
    fmpz_init(c);
    // The target is emptied before the source is read, so the two must be different polynomials.
    fmpz_mpoly_zero(target, ctx);
    for (slong k = 0; k < fmpz_mpoly_length(source, ctx); ++k) {
        fmpz_mpoly_get_term_coeff_fmpz(c, source, k, ctx);
        fmpz_mpoly_get_term_exp_ui(reinterpret_cast<ulong*>(e.data()), source, k, ctx);
        rule(c, e);
        fmpz_mpoly_push_term_fmpz_ui(target, c, reinterpret_cast<ulong*>(e.data()), ctx);
    }
    fmpz_clear(c);
    // Pushed terms are only appended, while FLINT expects them sorted, distinct and nonzero.
    // Reducing x^2-2 with x^2 = 2 pushes the constants 2 and -2, which combine to zero.
    fmpz_mpoly_sort_terms(target, ctx);
    fmpz_mpoly_combine_like_terms(target, ctx);
}

// Puts -x in place of x: only odd powers change sign, so x^3+x^2 becomes -x^3+x^2.
IntegerPolynomial IntegerPolynomial::Negated(std::size_t variable) const {
    countCost(terms(data_->p) * (words(data_->p) + VariableCount()));
    IntegerPolynomial result(ring_);
    rebuildTerms(data_->p, result.data_->p, ring_->ctx, VariableCount(),
                 [&](fmpz_t c, Exponents& e) {
                     if (e[variable] % 2 == 1) fmpz_neg(c, c);
                 });
    return result;
}

// Replaces the variable's square by the given number, leaving it with exponent 0 or 1. With square
// 3, x^5 has 5/2 = 2 squares and a remainder of 1, giving 9*x; with square -1, x^7 gives (-1)^3*x
// = -x.
IntegerPolynomial IntegerPolynomial::Reduced(std::size_t variable, std::int64_t square) const {
    if (Degree(variable) < 2) return *this;
    const double squareBits = std::log2(std::fabs(static_cast<double>(square)) + 1);
    const double raisedBits = squareBits * static_cast<double>(Degree(variable) / 2);
    // The limit is tested before the raw FLINT integers below exist, since a throw would not clear
    // them.
    checkBits(coefficientBits(data_->p) + static_cast<std::uint64_t>(raisedBits) + 1);
    countCost(terms(data_->p) * (words(data_->p) + raisedBits / 64.0 + VariableCount()));
    fmpz_t s, raised;
    fmpz_init_set_si(s, static_cast<slong>(square));
    fmpz_init(raised);
    IntegerPolynomial result(ring_);
    rebuildTerms(data_->p, result.data_->p, ring_->ctx, VariableCount(),
                 [&](fmpz_t c, Exponents& e) {
                     fmpz_pow_ui(raised, s, e[variable] / 2);
                     fmpz_mul(c, c, raised);
                     e[variable] %= 2;
                 });
    fmpz_clear(raised);
    fmpz_clear(s);
    return result;
}

// The monomial factor of every term (x^2*y of x^3*y+x^2*y^2), with
// coefficient 1, and the polynomial divided by it.
static void splitMonomial(const fmpz_mpoly_t p, fmpz_mpoly_t monomial, fmpz_mpoly_t rest,
                          const fmpz_mpoly_ctx_t ctx) {
    fmpz_mpoly_term_content(monomial, p, ctx);
    fmpz_t one;
    fmpz_init_set_ui(one, 1);
    // The term content also carries the numeric one; setting 1 leaves that number in the rest. For
    // 6*x^2*y+4*x*y, 2*x*y becomes x*y and the rest is 6*x+4. The polynomial must not be zero, or
    // there would be no term 0 to set.
    fmpz_mpoly_set_term_coeff_fmpz(monomial, 0, one, ctx);
    fmpz_clear(one);
    fmpz_mpoly_divides(rest, p, monomial, ctx);
}

// x^n - 1 is the product of the cyclotomic polynomials of the divisors d of n,
// x^n + 1 of those of the divisors of 2n that do not divide n: found at once,
// where the general factorisation takes milliseconds (x^30-1).
bool IntegerPolynomial::factorBinomial(std::string& content, std::vector<Factor>& factors) const {
    // A refusal leaves content and factors untouched, so the caller can go on to the general
    // method.
    if (TermCount() != 2) return false;
    const Exponents high = TermExponents(0), low = TermExponents(1);
    // The constant is the lowest term, so if there is one it must be term 1.
    if (std::any_of(low.begin(), low.end(), [](std::uint64_t e) { return e != 0; })) return false;
    if (std::count_if(high.begin(), high.end(), [](std::uint64_t e) { return e != 0; }) != 1)
        return false;
    const std::string lead = Coefficient(0), constant = Coefficient(1);
    if ((lead != "1" && lead != "-1") || (constant != "1" && constant != "-1")) return false;
    const std::size_t v = static_cast<std::size_t>(
        std::find_if(high.begin(), high.end(), [](std::uint64_t e) { return e != 0; }) -
        high.begin());
    const std::uint64_t n = high[v];
    // Opposite signs mean ±(x^n-1), equal signs ±(x^n+1); the leading sign becomes the content.
    const bool minus = lead != constant; // lead·(x^n - 1)
    const std::uint64_t m = minus ? n : 2 * n;
    countCost(static_cast<double>(m) * std::sqrt(static_cast<double>(m)));
    content = lead;
    fmpz_poly_t phi;
    fmpz_poly_init(phi);
    for (std::uint64_t d = 1; d <= m; ++d) {
        // For x^6+1, m is 12: of its divisors 1, 2, 3, 4, 6 and 12, those dividing 6 are skipped,
        // leaving 4 and 12, that is (x^2+1)*(x^4-x^2+1).
        if (m % d != 0 || (!minus && n % d == 0)) continue;
        fmpz_poly_cyclotomic(phi, d);
        IntegerPolynomial base(ring_);
        // The cyclotomic polynomial has a single variable and is written in the one the binomial
        // uses.
        fmpz_mpoly_set_fmpz_poly(base.data_->p, phi, static_cast<slong>(v), ring_->ctx);
        factors.push_back({std::move(base), 1});
    }
    fmpz_poly_clear(phi);
    return true;
}

// The content times the factors, each to its exponent, gives the polynomial back. For -6*x^3+6*x,
// x is split off first, the rest -6*x^2+6 is no binomial with coefficients ±1, and FLINT gives the
// content -6 with x-1 and x+1. Zero has content 0 and no factors.
std::vector<IntegerPolynomial::Factor> IntegerPolynomial::Factorise(std::string& content) const {
    std::vector<Factor> factors;
    content = IsZero() ? "0" : "1";
    if (IsZero()) return factors;
    IntegerPolynomial monomial(ring_), rest(ring_);
    countCost(terms(data_->p) * (words(data_->p) + VariableCount()));
    splitMonomial(data_->p, monomial.data_->p, rest.data_->p, ring_->ctx);
    const Exponents e = monomial.TermExponents(0);
    for (std::size_t v = 0; v < e.size(); ++v)
        if (e[v] > 0) factors.push_back({Variable(ring_, v), e[v]});
    // The monomial's factors are already in the list, and the binomial's are added after them.
    if (rest.factorBinomial(content, factors)) return factors;
    // What is left has no monomial factor; its cost grows with its degree
    // (x^1000-1 takes about a quarter of a second, as 20 million steps do).
    const double d = static_cast<double>(rest.TotalDegree()) + 1;
    countCost(10 * terms(rest.data_->p) * d * d * words(rest.data_->p) * VariableCount());
    fmpz_mpoly_factor_t f;
    fmpz_mpoly_factor_init(f, ring_->ctx);
    if (!fmpz_mpoly_factor(f, rest.data_->p, ring_->ctx)) {
        // No factorisation found: the rest stands as one factor.
        fmpz_mpoly_factor_clear(f, ring_->ctx);
        // The content is still 1 here, so any numeric content stays inside this factor and the
        // product remains exact.
        factors.push_back({rest, 1});
        return factors;
    }
    char* text = fmpz_get_str(nullptr, 10, f->constant);
    content = text;
    flint_free(text);
    for (slong k = 0; k < f->num; ++k) {
        IntegerPolynomial base(ring_);
        // The swap takes the factor without copying it; the empty polynomial left behind is
        // cleared with f.
        fmpz_mpoly_swap(base.data_->p, f->poly + k, ring_->ctx);
        factors.push_back({std::move(base), fmpz_get_ui(f->exp + k)});
    }
    fmpz_mpoly_factor_clear(f, ring_->ctx);
    return factors;
}

} // namespace vorn
