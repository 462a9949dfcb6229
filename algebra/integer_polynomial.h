// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Polynomials in several variables with integer coefficients of any size:
// arithmetic, exact division, gcd and factorisation over the integers. The
// only module that sees FLINT, the library that does the work.
//
// A ring fixes the number of variables; every polynomial belongs to one ring
// and operations take polynomials of the same ring. Each operation counts its
// estimated cost as work of the command (tree/work_limit.h) before it runs,
// so that a formula too large to compute stops with "Calcul trop long."
// instead of taking the machine's memory or time.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vorn {

class PolynomialRing;
using PRing = std::shared_ptr<const PolynomialRing>;

// The variables' exponents of one term, by the variables' numbers.
using Exponents = std::vector<std::uint64_t>;

// Exponents beyond this, and coefficients of more bits than this, are refused:
// the operation that would make one throws PolynomialLimitError. Every
// exponent then fits 64 bits and no coefficient takes more than 128 KB.
inline constexpr std::uint64_t MaxExponent = std::uint64_t(1) << 62;
inline constexpr std::uint64_t MaxCoefficientBits = std::uint64_t(1) << 20;

struct PolynomialLimitError : std::runtime_error {
    PolynomialLimitError() : std::runtime_error("polynomial beyond the algebra's limits") {}
};

class IntegerPolynomial {
  public:
    explicit IntegerPolynomial(PRing ring); // zero; without a ring, a place to assign to
    IntegerPolynomial(PRing ring, std::int64_t constant);
    static IntegerPolynomial Variable(PRing ring, std::size_t index);
    // A constant from its decimal text ("-123456789012345678901").
    static IntegerPolynomial FromDecimal(PRing ring, const std::string& decimal);

    IntegerPolynomial(const IntegerPolynomial& other);
    IntegerPolynomial(IntegerPolynomial&& other) noexcept;
    IntegerPolynomial& operator=(const IntegerPolynomial& other);
    IntegerPolynomial& operator=(IntegerPolynomial&& other) noexcept;
    ~IntegerPolynomial();

    const PRing& Ring() const { return ring_; }
    std::size_t VariableCount() const;

    bool IsZero() const;
    bool IsOne() const;
    bool IsConstant() const;
    bool operator==(const IntegerPolynomial& other) const;

    IntegerPolynomial operator+(const IntegerPolynomial& other) const;
    IntegerPolynomial operator-(const IntegerPolynomial& other) const;
    IntegerPolynomial operator*(const IntegerPolynomial& other) const;
    IntegerPolynomial operator-() const;
    IntegerPolynomial Power(std::uint64_t exponent) const;
    // The quotient, when divisor divides this exactly; false otherwise.
    bool Divide(const IntegerPolynomial& divisor, IntegerPolynomial& quotient) const;
    // The greatest common divisor, its leading coefficient positive; the gcd
    // of 0 and 0 is 0.
    IntegerPolynomial Gcd(const IntegerPolynomial& other) const;

    // The variable replaced by its negative: the conjugate of a + b·v when v
    // is a square root (or i).
    IntegerPolynomial Negated(std::size_t variable) const;
    // Every v^2 replaced by `square` (v^2 = -1 for i, 2 for rac(2)): each
    // term's exponent of v becomes 0 or 1.
    IntegerPolynomial Reduced(std::size_t variable, std::int64_t square) const;

    std::size_t TermCount() const;
    std::string Coefficient(std::size_t term) const; // decimal text
    Exponents TermExponents(std::size_t term) const;
    std::uint64_t Degree(std::size_t variable) const; // 0 for the zero polynomial
    std::uint64_t TotalDegree() const;

    struct Factor;
    // The factorisation over the integers: the content (decimal text, with
    // the sign) and the irreducible factors with their multiplicities. Zero
    // gives the content "0" and no factors.
    std::vector<Factor> Factorise(std::string& content) const;

    // For the cost estimates: the machine words of its largest coefficient.
    std::size_t CoefficientWords() const;

  private:
    bool factorBinomial(std::string& content, std::vector<Factor>& factors) const;

    struct Data;
    PRing ring_;
    std::unique_ptr<Data> data_;
};

struct IntegerPolynomial::Factor {
    IntegerPolynomial Base;
    std::uint64_t Exponent;
};

// A ring of `variables` variables (at least one is made).
PRing MakePolynomialRing(std::size_t variables);

} // namespace vorn
