// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sparse polynomials in names with 64-bit integer coefficients, for the
// shortcut that expands large products and powers at once.
#include <cstdint>
#include <map>
#include <vector>

namespace vorn {

// Exponents of the names, by the names' numbers.
using Monomial = std::vector<std::uint16_t>;

class Polynomial {
  public:
    // The largest coefficient kept; an operation whose result would exceed it
    // fails and leaves the polynomial unusable.
    static constexpr std::int64_t CoefficientLimit = 1'000'000'000;

    static Polynomial Constant(std::int64_t c, std::size_t names);
    static Polynomial Name(std::size_t index, std::size_t names);

    // false when a coefficient would leave CoefficientLimit in magnitude or
    // an exponent 255.
    bool Add(const Polynomial& p, int sign);
    bool Multiply(const Polynomial& p);
    bool Power(int exponent);

    const std::map<Monomial, std::int64_t>& Terms() const { return terms_; }

  private:
    bool put(const Monomial& m, std::int64_t c);

    std::map<Monomial, std::int64_t> terms_;
};

} // namespace vorn
