// SPDX-License-Identifier: GPL-3.0-or-later
// Solving random polynomial equations, against roots computed here without
// FLINT or Arb: linear and quadratic factors by the quadratic formula, cubic
// ones by the Durand-Kerner iteration. The same roots by value, each once, in
// order, exact for the factors of degree 1 and 2, and every decimal rounded
// to the nearest 8 decimals.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <string>
#include <vector>

#include "algebra/solve_equation.h"
#include "reader/reader.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {
namespace {

using Complex = std::complex<long double>;

struct ExpectedRoot {
    Complex value;
    bool exact; // from a factor of degree 1 or 2
};

struct ReportedRoot {
    Complex value;
    bool exact;
};

// The value of a solution's tree: numbers, i, rac of an integer, + - * / and
// integer powers.
Complex valueOf(const TNode* n) {
    switch (n->Kind) {
    case nkInteger:
        return static_cast<long double>(n->Value);
    case nkReal:
        return std::stold(std::string(n->Text.view()));
    case nkText:
        return std::stold(std::string(LongTextOf(n)));
    case nkName:
        return isImaginaryUnit(n) ? Complex(0, 1) : Complex(NAN, NAN);
    case nkFunction:
        return isRoot(n) ? std::sqrt(valueOf(n->Child[0])) : Complex(NAN, NAN);
    case nkPlus:
        return valueOf(n->Child[0]) + valueOf(n->Child[1]);
    case nkMinus:
        return valueOf(n->Child[0]) - valueOf(n->Child[1]);
    case nkTimes:
        return valueOf(n->Child[0]) * valueOf(n->Child[1]);
    case nkDivide:
        return valueOf(n->Child[0]) / valueOf(n->Child[1]);
    case nkPower:
        return std::pow(valueOf(n->Child[0]), static_cast<long double>(n->Child[1]->Value));
    default:
        return Complex(NAN, NAN);
    }
}

void collectItems(const TNode* n, std::vector<ReportedRoot>& roots) {
    if (n->Kind == nkJoin) {
        collectItems(n->Child[0], roots);
        collectItems(n->Child[1], roots);
    } else if (n->Kind == nkEqual || n->Kind == nkApprox) {
        roots.push_back({valueOf(n->Child[1]), n->Kind == nkEqual});
    }
}

// The roots of x^3 + p·x + q, by Durand-Kerner.
std::vector<Complex> cubicRoots(int p, int q) {
    std::vector<Complex> z = {Complex(0.4L, 0.9L),
                              Complex(0.4L, 0.9L) * Complex(0.4L, 0.9L),
                              Complex(0.4L, 0.9L) * Complex(0.4L, 0.9L) * Complex(0.4L, 0.9L)};
    auto f = [&](Complex x) {
        return x * x * x + static_cast<long double>(p) * x + static_cast<long double>(q);
    };
    for (int iteration = 0; iteration < 500; ++iteration)
        for (int k = 0; k < 3; ++k) {
            Complex d = 1;
            for (int j = 0; j < 3; ++j)
                if (j != k) d *= z[k] - z[j];
            z[k] -= f(z[k]) / d;
        }
    return z;
}

class RandomEquation {
  public:
    explicit RandomEquation(unsigned seed) : random_(seed) {}

    // An equation product of factors = 0, with the roots of its factors.
    std::string next(std::vector<ExpectedRoot>& roots) {
        std::string text;
        const int count = pick(1, 3);
        for (int k = 0; k < count; ++k) {
            if (!text.empty()) text += "*";
            text += "(" + factor(roots) + ")";
            if (pick(0, 3) == 0) text += "^2";
        }
        return text + "=0";
    }

  private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::string factor(std::vector<ExpectedRoot>& roots) {
        const int kind = pick(1, 3), p = pick(-5, 5), q = pick(-5, 5);
        if (kind == 1) {
            const int a = pick(1, 3);
            roots.push_back({Complex(-q, 0) / static_cast<long double>(a), true});
            return std::to_string(a) + "*x+(" + std::to_string(q) + ")";
        }
        if (kind == 2) {
            const Complex s = std::sqrt(Complex(p * p - 4 * q, 0));
            roots.push_back({(Complex(-p, 0) - s) / 2.0L, true});
            roots.push_back({(Complex(-p, 0) + s) / 2.0L, true});
            return "x^2+(" + std::to_string(p) + ")*x+(" + std::to_string(q) + ")";
        }
        for (const Complex& z : cubicRoots(p, q))
            roots.push_back({z, false});
        return "x^3+(" + std::to_string(p) + ")*x+(" + std::to_string(q) + ")";
    }

    std::mt19937 random_;
};

// Each root once: a root of two factors is exact when either requires it.
std::vector<ExpectedRoot> distinct(const std::vector<ExpectedRoot>& roots) {
    std::vector<ExpectedRoot> once;
    for (const ExpectedRoot& r : roots) {
        bool merged = false;
        for (ExpectedRoot& o : once)
            if (std::abs(o.value - r.value) < 1e-6L) {
                o.exact = o.exact || r.exact;
                merged = true;
            }
        if (!merged) once.push_back(r);
    }
    return once;
}

bool isReal(Complex z) {
    return std::abs(z.imag()) < 1e-12L;
}

// Real roots first in increasing order, then the others; each near an
// expected root, exact where that root requires it, and rounded.
void checkRoots(const std::string& text, const std::vector<ReportedRoot>& reported,
                const std::vector<ExpectedRoot>& expected) {
    ASSERT_EQ(reported.size(), expected.size()) << text;
    for (std::size_t k = 0; k < reported.size(); ++k) {
        const ReportedRoot& r = reported[k];
        if (k > 0) {
            const bool previousReal = isReal(reported[k - 1].value);
            EXPECT_FALSE(!previousReal && isReal(r.value)) << text;
            if (previousReal && isReal(r.value)) {
                EXPECT_LT(reported[k - 1].value.real(), r.value.real()) << text;
            }
        }
        const ExpectedRoot* match = nullptr;
        for (const ExpectedRoot& e : expected)
            if (std::abs(e.value - r.value) < 1e-7L) match = &e;
        ASSERT_NE(match, nullptr) << text << " root " << k;
        if (match->exact) {
            EXPECT_TRUE(r.exact) << text << " root " << k;
        }
        // An exact root may come from a cubic with a double root, which the
        // iteration finds less closely.
        const long double tolerance = r.exact ? 1e-7L : 5.000001e-9L;
        EXPECT_LE(std::abs(r.value.real() - match->value.real()), tolerance) << text;
        EXPECT_LE(std::abs(r.value.imag() - match->value.imag()), tolerance) << text;
    }
}

TEST(SolveDifferential, RandomPolynomialEquationsHaveTheIndependentRoots) {
    TCommand command;
    RandomEquation equations(2026);
    for (int n = 0; n < 300; ++n) {
        std::vector<ExpectedRoot> all;
        const std::string text = equations.next(all);
        PNode formula = ReadFormula(text);
        ASSERT_NE(formula, nullptr) << text;
        TSolveResult result = SolveEquation(command, formula, "");
        FreeTree(formula);
        ASSERT_NE(result.Statement, nullptr) << text;
        std::vector<ReportedRoot> reported;
        collectItems(result.Statement->Child[1], reported);
        FreeTree(result.Statement);
        checkRoots(text, reported, distinct(all));
    }
}

} // namespace
} // namespace vorn
