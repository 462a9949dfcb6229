// SPDX-License-Identifier: GPL-3.0-or-later
// The derivative against an independent one: random formulas in x, their
// derivative after the exact calculation against a numerical derivative at
// random points. A difference found in double precision counts only when a
// long double evaluation with a Richardson step confirms it; and the exact
// calculation keeps the value of the derivative the rules gave.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "algebra/derive_formula.h"
#include "display/formula_text.h"
#include "reader/reader.h"
#include "tests/support/value_oracle.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"

namespace vorn {
namespace {

// Formulas in x with every rule and function the derivative knows.
class RandomFormulasInX {
  public:
    // The seed fixes the engine's sequence, so a failing formula comes back on the next run with
    // the same standard library.
    explicit RandomFormulasInX(unsigned seed) : random_(seed) {}

    // Each level of recursion lowers depth by one and depth 0 yields a leaf, so the recursion
    // ends. One draw in five stops early, which mixes short formulas with deep ones. Binary
    // results are bracketed, so the text reads back with the structure drawn here, whatever the
    // precedence of the operators.
    std::string next(int depth) {
        if (depth == 0 || pick(5) == 0) return leaf();
        if (pick(3) == 0) return call(depth - 1);
        static const char* const ops[] = {"+", "-", "*", "/", "^"};
        const char* op = ops[pick(5)];
        // Drawn in its own statement, before the left operand: two drawing calls inside one
        // expression would have no fixed order, and the same seed could then give different
        // formulas under another compiler.
        const std::string right = *op == '^' ? exponent(depth - 1) : next(depth - 1);
        return "(" + next(depth - 1) + op + right + ")";
    }

  private:
    std::string leaf() {
        // x fills three of the nine places, so that a third of the leaves depend on the unknown.
        static const char* const leaves[] = {"x", "x", "x", "2", "3", "a", "pi", "e", "0.5"};
        return leaves[pick(9)];
    }
    std::string call(int depth) {
        static const char* const names[] = {"rac",
                                            "sin",
                                            "cos",
                                            "tan",
                                            "acos",
                                            "asin",
                                            "atan",
                                            "cosh",
                                            "sinh",
                                            "tanh",
                                            "ln",
                                            "log",
                                            "abs",
                                            "rad",
                                            "e^",
                                            "2^"};
        const std::string name = names[pick(16)];
        const std::string argument = next(depth);
        // The entries ending in ^ are prefixes of a power. Their outer brackets keep the power
        // whole when it becomes an operand: (e^(x))^2 squares the exponential, whereas e^(x)^2
        // would leave the grouping to the reader.
        return name.back() == '^' ? "(" + name + "(" + argument + "))"
                                  : name + "(" + argument + ")";
    }
    std::string exponent(int depth) {
        static const char* const exponents[] = {"2", "3", "(-1)", "(1/2)", "x"};
        // Values 0 to 4 choose a listed exponent and 5 draws a subformula, so five powers in six
        // keep a simple exponent and towers stay rare.
        const int k = pick(6);
        return k < 5 ? exponents[k] : next(depth);
    }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::mt19937 random_;
};

template <class Real> std::optional<Real> finite(Real r) {
    // NaN, infinities and sizes above 1e12 count as no value. Since this runs after each
    // arithmetic step, an intermediate overflow drops the point instead of reaching the
    // comparison.
    if (!std::isfinite(r) || std::fabs(r) > Real(1e12)) return std::nullopt;
    return r;
}

template <class Real> std::optional<Real> operation(TNodeKind kind, Real a, Real b) {
    switch (kind) {
    case nkPlus:
        return finite(a + b);
    case nkMinus:
        return finite(a - b);
    case nkTimes:
        return finite(a * b);
    case nkDivide:
        return b == 0 ? std::nullopt : finite(a / b);
    // Stands for nkPower, the one other kind valueAt passes. A negative base needs a whole
    // exponent, so (-8)^(1/3) has no value here; a zero base needs a positive one, which excludes
    // 0^0 as well as 0^(-1).
    default:
        if (a < 0 && b != std::round(b)) return std::nullopt;
        if (a == 0 && b <= 0) return std::nullopt;
        return finite(std::pow(a, b));
    }
}

template <class Real> std::optional<Real> function(std::string_view f, Real a) {
    // Here and below, arguments outside the real domain are turned away before the library call.
    if (f == "rac") return a < 0 ? std::nullopt : finite(std::sqrt(a));
    if (f == "sin") return finite(std::sin(a));
    if (f == "cos") return finite(std::cos(a));
    if (f == "tan") return finite(std::tan(a));
    if (f == "acos") return std::fabs(a) > 1 ? std::nullopt : finite(std::acos(a));
    if (f == "asin") return std::fabs(a) > 1 ? std::nullopt : finite(std::asin(a));
    if (f == "atan") return finite(std::atan(a));
    if (f == "cosh") return finite(std::cosh(a));
    if (f == "sinh") return finite(std::sinh(a));
    if (f == "tanh") return finite(std::tanh(a));
    if (f == "ln") return a <= 0 ? std::nullopt : finite(std::log(a));
    if (f == "log") return a <= 0 ? std::nullopt : finite(std::log10(a));
    if (f == "abs") return std::fabs(a);
    // The generator never draws sign; it is needed because the derivative of abs brings it in.
    if (f == "sign") return Real(a > 0 ? 1 : a < 0 ? -1 : 0);
    if (f == "rad") return a * Real(3.14159265358979323846264338327950288L) / 180;
    // A name without a rule gives no value, so the caller treats the point as unknown rather than
    // wrong.
    return std::nullopt;
}

// The value of a tree at x, by the standard library alone (not the
// approximate calculation); nothing where it has none.
template <class Real> std::optional<Real> valueAt(const TNode* n, Real x) {
    auto child = [&](int i) { return valueAt<Real>(n->Child[i], x); };
    switch (n->Kind) {
    case nkInteger:
        return Real(n->Value);
    case nkReal:
        // Parsed as long double and only then narrowed to Real, so the confirming pass keeps the
        // extra digits of a decimal.
        return Real(std::stold(std::string(n->Text.view())));
    case nkName:
        if (n->Text == "x") return x;
        if (n->Text == "pi") return Real(3.14159265358979323846264338327950288L);
        if (n->Text == "e") return Real(2.71828182845904523536028747135266250L);
        // The evaluation is over the reals, so a formula that reaches i has no value at any point.
        if (n->Text == "i") return std::nullopt;
        return Real(testing::nameValue(n->Text.view()));
    case nkPlus:
    case nkMinus:
    case nkTimes:
    case nkDivide:
    case nkPower: {
        const std::optional<Real> a = child(0), b = child(1);
        if (!a || !b) return std::nullopt;
        return operation(n->Kind, *a, *b);
    }
    case nkFunction: {
        // Only calls with one argument are evaluated; any other count ends as no value.
        const std::optional<Real> a = n->Count == 1 ? child(0) : std::nullopt;
        if (!a) return std::nullopt;
        return function(n->Text.view(), *a);
    }
    default:
        return std::nullopt;
    }
}

// (f(x+h) - f(x-h)) / 2h, and in long double its Richardson extrapolation
// from h and h/2; nothing where f has no value nearby.
template <class Real> std::optional<Real> numericalDerivative(const TNode* f, Real x, Real h) {
    auto central = [&](Real step) -> std::optional<Real> {
        const std::optional<Real> above = valueAt<Real>(f, x + step);
        const std::optional<Real> below = valueAt<Real>(f, x - step);
        // Both sides must have a value: for ln(x) at x = 0.00005 with a step of 0.0001, the lower
        // side is negative and the point is dropped.
        if (!above || !below) return std::nullopt;
        return (*above - *below) / (2 * step);
    };
    const std::optional<Real> coarse = central(h), fine = central(h / 2);
    if (!coarse || !fine) return std::nullopt;
    // The central difference errs by about c*h^2, and by a quarter of that at h/2, so this
    // combination cancels the term. For x^3 at 1 with h = 0.1, coarse is 3.01 and fine 3.0025, and
    // (12.01-3.01)/3 = 3. It is applied for double as well as long double.
    return (4 * *fine - *coarse) / 3;
}

// Whether derivative agrees with the numerical derivative of f at x, within a
// relative 1e-6 (absolute near 0).
template <class Real>
bool agrees(const TNode* f, const TNode* derivative, Real x, Real h, bool& known) {
    const std::optional<Real> numeric = numericalDerivative<Real>(f, x, h);
    const std::optional<Real> exact = valueAt<Real>(derivative, x);
    // Slopes of 1e6 or more are left out along with missing values; close to a pole the difference
    // quotient is too poor to judge by.
    known = numeric && exact && std::fabs(*numeric) < Real(1e6);
    // Unknown is reported as agreement, so the return value alone does not show that anything was
    // compared; known does.
    if (!known) return true;
    // The bound is relative above 1 and absolute below: 5e-4 for a derivative of 500, but 1e-6 for
    // one of 0.01.
    return std::fabs(*numeric - *exact) <= Real(1e-6) * std::max(Real(1), std::fabs(*exact));
}

// A difference in double that long double confirms; "" when there is none.
std::string confirmedDifference(const TNode* f, const TNode* derivative, double x) {
    bool known = false;
    // Subtracting nearly equal values loses digits in double, so a mismatch here is only a
    // suspicion; agreement, or no value, settles the point without the slower pass.
    if (agrees<double>(f, derivative, x, 1e-4, known)) return "";
    if (agrees<long double>(f, derivative, x, 1e-5L, known) || !known) return "";
    return "differs at x = " + std::to_string(x);
}

TEST(DerivativeDifferential, AgreesWithTheNumericalDerivativeAtRandomPoints) {
    TCommand command;
    RandomFormulasInX formulas(2027);
    // The points have an engine of their own, so changing how many are drawn leaves the sequence
    // of formulas as it was.
    std::mt19937 points(27);
    std::uniform_real_distribution<double> point(-2.9, 2.9);
    int compared = 0;
    for (int k = 0; k < 3000; ++k) {
        const std::string text = formulas.next(3);
        PNode f = ReadFormula(text);
        ASSERT_NE(f, nullptr) << text;
        // DeriveFormula rewrites the tree it is given into an equation. The copy takes that
        // change, while f stays as read for DeriveTree and for the numerical derivative.
        PNode equation = CopyTree(f);
        std::string abandoned =
            GuardCommand([&](TCommand& command) { DeriveFormula(command, equation, "x"); });
        // A formula that was abandoned or refused is skipped, not failed.
        if (abandoned.empty() && equation->Kind == nkEqual) {
            // Borrowed from equation and freed with it below; raw is a separate tree with its own
            // FreeTree.
            PNode result = equation->Child[1];
            PNode raw = DeriveTree(f, "x");
            EXPECT_EQ(testing::LostValue(raw, result), "") << text << " : " << FormulaText(raw);
            FreeTree(raw);
            for (int p = 0; p < 4; ++p) {
                const double x = point(points);
                EXPECT_EQ(confirmedDifference(f, result, x), "")
                    << "d/dx(" << text << ") = " << FormulaText(result);
            }
            // Counts formulas that gave an equation, even if none of their four points had a
            // value. At most 999 of the 3000 may be skipped before the final check fails.
            ++compared;
        }
        FreeTree(equation);
        FreeTree(f);
    }
    EXPECT_GT(compared, 2000); // most random formulas have a derivative to compare
}

// The table of derivatives that the length comparison reads
// (bench/derive_lengths.cpp): each hand's derivative has the value of the
// command's, so the comparison sets like against like.
TEST(DerivativeDifferential, AgreesWithTheHandsTableOfDerivatives) {
    TCommand command;
    std::ifstream table(VORN_HAND_DERIVATIVES);
    std::mt19937 points(22);
    // Staying between 0 and 1 keeps a bare x inside the domains of ln, rac, asin and acos.
    std::uniform_real_distribution<double> point(0.1, 0.9);
    int rows = 0;
    for (std::string line; std::getline(table, line); ++rows) {
        const std::size_t bar = line.find('|');
        ASSERT_NE(bar, std::string::npos) << line;
        // A row is "formula | derivative" with one space on each side of the bar. In "x^2 | 2*x"
        // the bar is at 4, so the first 3 characters are the formula and the derivative starts at
        // 6.
        PNode formula = ReadFormula(line.substr(0, bar - 1));
        PNode hand = ReadFormula(line.substr(bar + 2));
        ASSERT_TRUE(formula != nullptr && hand != nullptr) << line;
        ASSERT_TRUE(DeriveFormula(command, formula, "x").Done) << line;
        for (int p = 0; p < 3; ++p) {
            const long double x = point(points);
            const std::optional<long double> ours = valueAt<long double>(formula->Child[1], x);
            const std::optional<long double> theirs = valueAt<long double>(hand, x);
            // Stricter than the random test: a row without a value at a point fails instead of
            // being skipped.
            ASSERT_TRUE(ours && theirs) << line;
            EXPECT_NEAR(static_cast<double>(*ours), static_cast<double>(*theirs), 1e-9) << line;
        }
        FreeTree(formula);
        FreeTree(hand);
    }
    // A file that cannot be opened makes getline fail at once, and the loop would then pass
    // without comparing anything.
    EXPECT_GT(rows, 0) << "no table at " VORN_HAND_DERIVATIVES;
}

} // namespace
} // namespace vorn
