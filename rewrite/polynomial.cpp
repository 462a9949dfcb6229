// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/polynomial.h"

#include "tree/work_limit.h"

namespace vorn {

namespace {

bool withinLimit(std::int64_t c) {
    return c <= Polynomial::CoefficientLimit && c >= -Polynomial::CoefficientLimit;
}

} // namespace

Polynomial Polynomial::Constant(std::int64_t c, std::size_t names) {
    Polynomial p;
    if (c != 0) p.terms_[Monomial(names, 0)] = c;
    return p;
}

Polynomial Polynomial::Name(std::size_t index, std::size_t names) {
    Polynomial p;
    Monomial m(names, 0);
    m[index] = 1;
    p.terms_[m] = 1;
    return p;
}

// Adds c to the coefficient of m, dropping a coefficient that becomes 0.
bool Polynomial::put(const Monomial& m, std::int64_t c) {
    CountWork();
    auto [it, added] = terms_.try_emplace(m, c);
    if (!added) it->second += c;
    if (!withinLimit(it->second)) return false;
    if (it->second == 0) terms_.erase(it);
    return true;
}

bool Polynomial::Add(const Polynomial& p, int sign) {
    for (const auto& [m, c] : p.terms_)
        if (!put(m, sign * c)) return false;
    return true;
}

bool Polynomial::Multiply(const Polynomial& p) {
    Polynomial product;
    for (const auto& [m1, c1] : terms_) {
        for (const auto& [m2, c2] : p.terms_) {
            const std::int64_t c = c1 * c2; // both within the limit: no overflow
            if (!withinLimit(c)) return false;
            Monomial m = m1;
            for (std::size_t k = 0; k < m.size(); ++k) {
                if (m[k] + m2[k] > 255) return false;
                m[k] = static_cast<std::uint16_t>(m[k] + m2[k]);
            }
            if (!product.put(m, c)) return false;
        }
    }
    terms_ = std::move(product.terms_);
    return true;
}

bool Polynomial::Power(int exponent) {
    const Polynomial base = *this;
    for (int k = 1; k < exponent; ++k)
        if (!Multiply(base)) return false;
    return true;
}

} // namespace vorn
