// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sparse polynomials in names with 64-bit integer coefficients, for the
// shortcut that expands large products and powers at once.
#include <array>
#include <cstdint>
#include <vector>

#include "tree/command.h"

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

// How the terms of a polynomial combine: the name among its names whose
// square is UnitSquare (i, whose square is -1; +1 for the bound of the
// coefficients with every sign made positive), if any; with Largest, like
// terms keep the larger coefficient instead of their sum (the largest
// product of coefficients that makes up each term).
struct TTermArithmetic {
    int UnitIndex = -1;
    int UnitSquare = -1;
    bool Largest = false;
};

class Polynomial {
  public:
    // The largest coefficient kept, that of a 32-bit integer; an operation
    // whose result would exceed it fails and leaves the polynomial unusable.
    static constexpr std::int64_t CoefficientLimit = 2'147'483'647;

    static Polynomial Constant(std::int64_t c, TTermArithmetic arithmetic);
    static Polynomial Name(std::size_t index, TTermArithmetic arithmetic); // index < MonomialNames

    // false when a coefficient would leave CoefficientLimit in magnitude.
    bool Add(TCommand& command, const Polynomial& p, int sign);
    bool Multiply(TCommand& command, const Polynomial& p);
    bool Power(TCommand& command, int exponent);

    // The terms with non-zero coefficients, in increasing order of their
    // packed exponents.
    const std::vector<TTerm>& Terms() const { return terms_; }

  private:
    // terms: sorted runs of sortedRuns terms each, or unsorted when 0.
    bool collect(TCommand& command, std::vector<TTerm>& terms, std::size_t sortedRuns = 0);
    TTerm product(const TTerm& a, const TTerm& b) const;

    std::vector<TTerm> terms_;
    TTermArithmetic arithmetic_;
};

} // namespace vorn
