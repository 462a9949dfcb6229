// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebra/solve_steps.h"

#include <charconv>

#include "algebra/polynomial_roots.h"
#include "algebra/rational_function.h"
#include "algebra/solution_statement.h"
#include "display/formula_text.h"
#include "tree/ansi.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

// The unknown and i, as the atoms of polynomial trees.
std::vector<TAtom> stepAtoms(const std::string& unknown) {
    // The order is fixed, not sorted by text: variable 0 is the unknown and variable 1 is i. The
    // code below uses these numbers directly.
    std::vector<TAtom> atoms(2);
    const std::string_view names[] = {unknown, ImaginaryName};
    for (int k = 0; k < 2; ++k) {
        PNode name = NewName(names[k]);
        atoms[k].Text = AnsiToUtf8(names[k]);
        // The atom keeps the flattened form, so the node itself can be freed at once.
        FlattenTree(name, atoms[k].Tree);
        FreeTree(name);
    }
    atoms[1].Square = -1;
    return atoms;
}

// Real + i·Imaginary in the ring of the unknown and i.
IntegerPolynomial gaussianPolynomial(const PRing& ring, const TGaussianCoefficients& p) {
    return PolynomialOf(ring, p.Real) +
           IntegerPolynomial::Variable(ring, 1) * PolynomialOf(ring, p.Imaginary);
}

// Adds the step of a tree, which it frees; nothing when the tree is nil.
void addStep(std::string_view name, PNode tree, std::vector<TCalculationStep>& steps) {
    // A number beyond the limit thus drops only its own step, and the following ones are still
    // added.
    if (tree == nullptr) return;
    steps.push_back(MakeStep(name, tree));
    FreeTree(tree);
}

// Passes nil through, so a tree that could not be built reaches addStep without a test in between.
PNode equalsZero(PNode tree) {
    return tree == nullptr ? nullptr : JoinNodes(tree, nkEqual, NewInteger(0));
}

// "x ≠ 1 et x ≠ -1": the values that make a divisor zero.
std::string excludedText(const std::vector<TGaussianCoefficients>& divisors,
                         const std::string& unknown) {
    std::vector<TSolutionRoot> roots;
    DivisorRoots(divisors, roots);
    PNode items = nullptr;
    for (TSolutionRoot& r : roots) {
        // The value now belongs to the item and is freed with items, so the roots must not be
        // freed as well.
        PNode item = JoinNodes(NewName(unknown), r.Exact ? nkNotEqual : nkApprox, r.Value);
        items = items == nullptr ? item : JoinStatements(items, AndWord, item);
    }
    std::string text = items == nullptr ? "" : FormulaText(items);
    if (items != nullptr) FreeTree(items);
    return text;
}

// The product content·f1^e1·f2^e2·…, nil when a number passes IntegerLimit.
PNode productTree(TCommand& command, const std::string& content,
                  const std::vector<IntegerPolynomial::Factor>& factors,
                  const std::vector<TAtom>& atoms) {
    PNode product = nullptr;
    // A content of 1 is not written; 2*x^2-2 has content 2 and becomes 2*(x-1)*(x+1). The list
    // must not be empty, since its first factor supplies the ring.
    if (content != "1")
        product = PolynomialTree(
            command, IntegerPolynomial::FromDecimal(factors[0].Base.Ring(), content), atoms);
    for (const IntegerPolynomial::Factor& f : factors) {
        PNode factor = PolynomialTree(command, f.Base, atoms);
        if (factor == nullptr) {
            // The part already built has no owner yet and would be lost on this return.
            if (product != nullptr) FreeTree(product);
            return nullptr;
        }
        // An exponent cannot pass the degree of the polynomial, which solve limits to
        // MaxSolvedDegree, so the cast loses nothing.
        if (f.Exponent > 1)
            factor = JoinNodes(factor, nkPower, NewInteger(static_cast<std::int32_t>(f.Exponent)));
        product = product == nullptr ? factor : JoinNodes(product, nkTimes, factor);
    }
    return product;
}

// f1 = 0 ou f2 = 0 ou …
PNode zeroProductTree(TCommand& command, const std::vector<IntegerPolynomial::Factor>& factors,
                      const std::vector<TAtom>& atoms) {
    PNode items = nullptr;
    // Exponents are left out, as they do not change the zeros: (x-1)^2*(x+2) gives x-1 = 0 ou x+2
    // = 0.
    for (const IntegerPolynomial::Factor& f : factors) {
        PNode item = equalsZero(PolynomialTree(command, f.Base, atoms));
        if (item == nullptr) {
            if (items != nullptr) FreeTree(items);
            return nullptr;
        }
        items = items == nullptr ? item : JoinStatements(items, OrWord, item);
    }
    return items;
}

// Gives 0 for a power without a term, and false for a coefficient beyond IntegerLimit. Only the
// exponent of the unknown is compared, so p must be free of i.
bool smallCoefficient(const IntegerPolynomial& p, std::uint64_t power, std::int64_t& value) {
    value = 0;
    for (std::size_t t = 0; t < p.TermCount(); ++t) {
        if (p.TermExponents(t)[0] != power) continue;
        const std::string c = p.Coefficient(t);
        // from_chars reports a number too long for 64 bits as an error, so it is refused like one
        // beyond the limit.
        auto [end, error] = std::from_chars(c.data(), c.data() + c.size(), value);
        if (error != std::errc() || value > IntegerLimit || value < -IntegerLimit) return false;
    }
    return true;
}

// Δ = b^2-4*a*c = value, for a factor a·x^2 + b·x + c.
void discriminantStep(const IntegerPolynomial& f, std::vector<TCalculationStep>& steps) {
    std::int64_t a, b, c;
    if (!smallCoefficient(f, 2, a) || !smallCoefficient(f, 1, b) || !smallCoefficient(f, 0, c))
        return;
    // For x^2-x-1 this is (-1)^2-4*1*(-1) = 5.
    const std::int64_t delta = b * b - 4 * a * c;
    // The value must fit in an integer node; otherwise the step is left out and the solving goes
    // on.
    if (delta > IntegerLimit || delta < -IntegerLimit) return;
    auto n = [](std::int64_t v) { return NewInteger(static_cast<std::int32_t>(v)); };
    PNode square = JoinNodes(n(b), nkPower, n(2));
    PNode product = JoinNodes(JoinNodes(n(4), nkTimes, n(a)), nkTimes, n(c));
    PNode tree = JoinNodes(JoinNodes(square, nkMinus, product), nkEqual, n(delta));
    TCalculationStep step = MakeStep(DiscriminantStepName, tree);
    // Δ = b^2-4*a*c = value, the value with its sign as a student writes it.
    step.Text = "\xCE\x94 = " + FormulaText(tree->Child[0]) + " = " + std::to_string(delta);
    steps.push_back(std::move(step));
    FreeTree(tree);
}

// The factorisation of a polynomial with integer coefficients, the zero
// product when it has several factors, the discriminant of each of degree 2.
void factorSteps(TCommand& command, const IntegerPolynomial& p, const std::vector<TAtom>& atoms,
                 std::vector<TCalculationStep>& steps) {
    std::string content;
    std::vector<IntegerPolynomial::Factor> factors = p.Factorise(content);
    // productTree reads factors[0], so an empty list must stop here.
    if (factors.empty()) return;
    // A single factor of exponent 1 with content 1 or -1 would only repeat the equation: x^2+x+1
    // goes straight to its discriminant, -3.
    if (factors.size() > 1 || factors[0].Exponent > 1 || (content != "1" && content != "-1"))
        addStep(FactorStepName, equalsZero(productTree(command, content, factors, atoms)), steps);
    if (factors.size() > 1)
        addStep(ZeroProductStepName, zeroProductTree(command, factors, atoms), steps);
    // Only factors that stay of degree 2 need a discriminant: x^2-5*x+6 splits into x-2 and x-3
    // and shows none.
    for (const IntegerPolynomial::Factor& f : factors)
        if (f.Base.Degree(0) == 2) discriminantStep(f.Base, steps);
}

} // namespace

// Appends to the steps already there: first the equation cleared of its divisors, then the
// factorisation, the zero product and the discriminants.
void AddPolynomialSteps(TCommand& command, const TGaussianCoefficients& p,
                        const std::vector<TGaussianCoefficients>& divisors,
                        const std::string& unknown, std::vector<TCalculationStep>& steps) {
    const std::vector<TAtom> atoms = stepAtoms(unknown);
    const PRing ring = MakePolynomialRing(2);
    const IntegerPolynomial polynomial = gaussianPolynomial(ring, p);
    // numeric passes only divisors that hold the unknown. For x+6/x = 5 the step shows x^2-5*x+6 =
    // 0, with x ≠ 0 in its name.
    if (!divisors.empty()) {
        const std::string name =
            std::string(ClearedStepName) + " (" + excludedText(divisors, unknown) + ")";
        addStep(name, equalsZero(PolynomialTree(command, polynomial, atoms)), steps);
    }
    // The factor steps read coefficients by the power of the unknown alone, so a polynomial that
    // holds i gets none of them.
    if (polynomial.Degree(1) == 0) factorSteps(command, polynomial, atoms, steps);
}

} // namespace vorn
