// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sparse polynomials in names with 64-bit integer coefficients, for the
// shortcut that expands large products and powers at once.
#include <array>
#include <cstdint>
#include <vector>

namespace vorn {

// The exponents of up to 16 names, a byte each, packed in two words, name 0
// in the highest byte: monomials compare as the lists of their exponents do.
// Exponents stay at most 100, as the shortcut takes total degrees up to 100
// only, so the sum of two never carries out of its byte and monomials
// multiply by adding words.
using Monomial = std::array<std::uint64_t, 2>;

inline constexpr std::size_t MonomialNames = 16;

inline int ExponentShift(std::size_t name) {
    return static_cast<int>(8 * (7 - name % 8));
}
inline int ExponentOf(const Monomial& m, std::size_t name) {
    return static_cast<int>((m[name / 8] >> ExponentShift(name)) & 0xFF);
}

struct TTerm {
    Monomial Exponents;
    std::int64_t Coefficient;
};

// The name among those of a polynomial whose square is -1 (i), if any; with
// Square +1, the bound of the coefficients with every sign made positive.
struct TImaginaryUnit {
    int Index = -1;
    int Square = -1;
};

class Polynomial {
  public:
    // The largest coefficient kept; an operation whose result would exceed it
    // fails and leaves the polynomial unusable.
    static constexpr std::int64_t CoefficientLimit = 1'000'000'000;

    static Polynomial Constant(std::int64_t c, TImaginaryUnit unit);
    static Polynomial Name(std::size_t index, TImaginaryUnit unit); // index < MonomialNames

    // false when a coefficient would leave CoefficientLimit in magnitude.
    bool Add(const Polynomial& p, int sign);
    bool Multiply(const Polynomial& p);
    bool Power(int exponent);

    // The terms with non-zero coefficients, in increasing order of their
    // packed exponents.
    const std::vector<TTerm>& Terms() const { return terms_; }

  private:
    bool collect(std::vector<TTerm>& terms);
    TTerm product(const TTerm& a, const TTerm& b) const;

    std::vector<TTerm> terms_;
    TImaginaryUnit unit_;
};

} // namespace vorn
