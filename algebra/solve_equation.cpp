// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebra/solve_equation.h"

#include "algebra/polynomial_roots.h"
#include "algebra/rational_function.h"
#include "algebra/solution_statement.h"
#include "algebra/solve_steps.h"
#include "algebra/unknown.h"
#include "display/formula_text.h"
#include "tree/ansi.h"
#include "tree/error_leaf.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

// Solves L = R by turning L-R into one reduced fraction and finding the zeros of its numerator.
// SolveEquation rejects nested relations, picks the unknown and wraps the answer; Solver::solve
// converts the equation and chooses the path. A numerator whose only atoms are the unknown and i
// goes to the root finder, one with other atoms to the formula -B/A if its degree is at most 1.
// The divisors of the typed equation are remembered apart, because reducing the fraction can
// cancel them although they still exclude values.
bool holdsRelation(const TNode* n) {
    if (n->Kind == nkEqual || n->Kind == nkApprox || IsStatementKind(n->Kind)) return true;
    for (int k = 0; k < n->Count; ++k)
        if (holdsRelation(n->Child[k])) return true;
    return false;
}

// These names have a fixed value, so they count as numbers and not as parameters that would need a
// condition.
bool isNumberName(std::string_view name) {
    return name == "pi" || name == "e" || name == ImaginaryName;
}

// Whether an atom holds a name: the unknown, or a parameter (a name that is
// not a number).
bool atomHolds(const TAtom& atom, const std::string& unknown, bool parameter) {
    // The atom's tree is stored as a flat list, so one pass also finds nested names: sin(x) holds
    // x.
    for (const TStepNode& n : atom.Tree) {
        if (n.Kind != nkName) continue;
        if (parameter ? !isNumberName(n.Text.view()) && n.Text != unknown : n.Text == unknown)
            return true;
    }
    return false;
}

// The divisors of a formula: denominators and the bases of negative powers.
void collectDivisors(PNode n, std::vector<PNode>& divisors) {
    // The nodes collected still belong to the formula's tree, which must outlive the list.
    if (n->Kind == nkDivide) divisors.push_back(n->Child[1]);
    if (n->Kind == nkPower && isInteger(n->Child[1]) && n->Child[1]->Value < 0)
        divisors.push_back(n->Child[0]);
    // The walk goes on inside a divisor too: 1/(1/x) gives both 1/x and x.
    for (int k = 0; k < n->Count; ++k)
        collectDivisors(n->Child[k], divisors);
}

// A copy of the tree with value put for each occurrence of the name.
PNode substituted(const TNode* tree, const std::string& name, const TNode* value) {
    if (tree->Kind == nkName && tree->Text == name) return CopyTree(const_cast<PNode>(value));
    PNode copy = NewNode();
    OverwriteNode(copy, tree);
    // Count grows as each child is finished, so the copy covers only children of its own and not
    // those of the source.
    copy->Count = 0;
    for (; copy->Count < tree->Count; ++copy->Count)
        copy->Child[copy->Count] = substituted(tree->Child[copy->Count], name, value);
    return copy;
}

// Gives -1 for a name that is not an atom; callers then treat the polynomial as free of it.
int atomIndex(const TRationalFunction& f, std::string_view name) {
    const std::string text = AnsiToUtf8(name); // atoms hold formula texts, in UTF-8
    for (std::size_t k = 0; k < f.Atoms.size(); ++k)
        if (f.Atoms[k].Text == text) return static_cast<int>(k);
    return -1;
}

// The numerator's coefficients by powers of the unknown, when its only atoms
// are the unknown and i.
bool gaussianCoefficients(const TRationalFunction& f, const std::string& unknown,
                          TGaussianCoefficients& c) {
    const int x = atomIndex(f, unknown), i = atomIndex(f, ImaginaryName);
    // The unknown and i count one each when present, so another atom makes the list longer: for x
    // and a the count is 1 against 2 atoms.
    if (static_cast<std::size_t>((x >= 0) + (i >= 0)) != f.Atoms.size()) return false;
    const std::uint64_t degree = x >= 0 ? f.Numerator.Degree(x) : 0;
    c.Real.assign(degree + 1, "0");
    c.Imaginary.assign(degree + 1, "0");
    // Powers without a term keep their "0". As i^2 is always replaced by -1, each term has its own
    // slot and can be assigned without adding: x^2+2*i*x-3 gives Real -3, 0, 1 and Imaginary 0, 2,
    // 0.
    for (std::size_t t = 0; t < f.Numerator.TermCount(); ++t) {
        const Exponents e = f.Numerator.TermExponents(t);
        const std::uint64_t k = x >= 0 ? e[x] : 0;
        (i >= 0 && e[i] > 0 ? c.Imaginary : c.Real)[k] = f.Numerator.Coefficient(t);
    }
    return true;
}

// The denominator times its conjugate over each of i and the rac(k) no longer
// holds it: 1/(2*i) = (-i)/2, 1/rac(2) = rac(2)/2.
void freeSquareAtoms(TRationalFunction& f) {
    for (std::size_t v = 0; v < f.Atoms.size(); ++v) {
        if (!IsSquareAtom(f.Atoms[v]) || f.Denominator.Degree(v) == 0) continue;
        // Changing the sign of v leaves only its square in the product, which ReduceSquares turns
        // into a number: (1+i)*(1-i) = 1-i^2 = 2. The conjugate is kept in a variable because both
        // sides need the same one and the denominator changes below.
        const IntegerPolynomial conjugate = f.Denominator.Negated(v);
        f.Numerator = ReduceSquares(f.Numerator * conjugate, f.Atoms);
        f.Denominator = ReduceSquares(f.Denominator * conjugate, f.Atoms);
    }
}

// Serves one equation: solve fills divisors_ and f_, and the other methods read them. The name is
// held by reference and the divisors point into the caller's trees, so both must live as long as
// the solver is used.
class Solver {
  public:
    Solver(TCommand& command, const std::string& unknown, bool withSteps)
        : command_(command), unknown_(unknown), withSteps_(withSteps) {}

    // Sets solutions whenever it returns None, even for an equation without solutions, and leaves
    // it untouched on a refusal.
    TSolveRefusal solve(PNode left, PNode right, PNode& solutions);
    std::vector<TCalculationStep> steps;

  private:
    TSolveRefusal numeric(const TGaussianCoefficients& p, PNode& solutions);
    TSolveRefusal linear(PNode& solutions);
    bool divisorPolynomials(std::vector<TGaussianCoefficients>& out) const;
    TSolveRefusal excludedRoots(std::vector<TSolutionRoot>& roots) const;
    IntegerPolynomial coefficient(const TRationalFunction& f, std::uint64_t power) const;
    PNode linearRoot(const TRationalFunction& f) const;
    bool divisorConditions(const TNode* root, std::vector<PNode>& trees) const;
    PNode everyNumber() const;
    void addConditions(const IntegerPolynomial& p, const std::vector<TAtom>& atoms,
                       std::vector<PNode>& trees) const;

    TCommand& command_;
    const std::string& unknown_;
    bool withSteps_;
    // Nodes inside left and right, not copies, so they are not freed here.
    std::vector<PNode> divisors_;
    // The reduced fraction of left-right; its numerator is the polynomial to solve.
    TRationalFunction f_;
};

TSolveRefusal Solver::solve(PNode left, PNode right, PNode& solutions) {
    // Gathered from the caller's trees and not from difference, which is freed below while the
    // divisors are still needed.
    collectDivisors(left, divisors_);
    collectDivisors(right, divisors_);
    PNode difference = JoinNodes(CopyTree(left), nkMinus, CopyTree(right));
    const TConversion conversion = ToRationalFunction(command_, difference, f_);
    // An equation that already ends in = 0 would only be repeated by this step.
    if (withSteps_ && !isInteger(right, 0)) {
        PNode moved = JoinNodes(difference, nkEqual, NewInteger(0));
        steps.push_back(MakeStep(MoveLeftStepName, moved));
        // The new node owns the difference, so the single FreeTree below frees either form.
        difference = moved;
    }
    FreeTree(difference);
    // A formula that divides by zero, such as 1/(x-x) = 2, has no value for any x. This and an
    // error atom are answered with a statement, not a refusal.
    if (conversion == TConversion::DividesByZero) solutions = TextNode(NoSolutionText);
    if (conversion == TConversion::Error) {
        solutions = NewNode();
        MakeErrorLeaf(command_, solutions, TErrorCause::OutsideDomain);
    }
    if (conversion != TConversion::Done) return TSolveRefusal::None;
    // Cancelling lowers the degree: x^2/x = 1 converts to (x^2-x)/x and leaves x-1.
    ReduceRationalFunction(f_);
    const int x = atomIndex(f_, unknown_);
    // The degree in x does not count an unknown inside another atom, as in sin(x) = 1/2, so such
    // atoms are looked for first.
    for (std::size_t k = 0; k < f_.Atoms.size(); ++k)
        if (static_cast<int>(k) != x && atomHolds(f_.Atoms[k], unknown_, false))
            return TSolveRefusal::NotPolynomial;
    const std::uint64_t degree = x >= 0 ? f_.Numerator.Degree(x) : 0;
    // Tested before gaussianCoefficients, which makes arrays of degree+1 entries.
    if (degree > MaxSolvedDegree) return TSolveRefusal::DegreeTooHigh;
    TGaussianCoefficients p;
    // A root of a number counts as another atom here: rac(2)*x = 1 goes on to linear, and
    // rac(2)*x^2 = 1 is refused as having parameters.
    if (gaussianCoefficients(f_, unknown_, p)) return numeric(p, solutions);
    if (degree >= 2) return TSolveRefusal::ParametersDegree;
    return linear(solutions);
}

// The numerators of the divisors that hold the unknown, as polynomials in it.
bool Solver::divisorPolynomials(std::vector<TGaussianCoefficients>& out) const {
    for (PNode d : divisors_) {
        TRationalFunction g;
        if (ToRationalFunction(command_, d, g) != TConversion::Done) continue;
        ReduceRationalFunction(g);
        TGaussianCoefficients c;
        // A divisor of degree 0 excludes no value. In 1/(1/x) the divisor 1/x has numerator 1 and
        // is skipped, while the inner x is kept.
        if (gaussianCoefficients(g, unknown_, c) && c.Real.size() > 1) out.push_back(c);
    }
    return true;
}

// The values that make a divisor zero.
TSolveRefusal Solver::excludedRoots(std::vector<TSolutionRoot>& roots) const {
    std::vector<TGaussianCoefficients> divisors;
    divisorPolynomials(divisors);
    return DivisorRoots(divisors, roots) ? TSolveRefusal::None : TSolveRefusal::RootsUnsettled;
}

TSolveRefusal Solver::numeric(const TGaussianCoefficients& p, PNode& solutions) {
    // A single coefficient means a constant numerator: x = x+1 leaves -1 and has no solution,
    // while 0 holds for every x where the divisors are not zero.
    const bool zero = p.Real.size() == 1 && p.Real[0] == "0" && p.Imaginary[0] == "0";
    std::vector<TSolutionRoot> roots;
    if (p.Real.size() == 1 && !zero) {
        solutions = TextNode(NoSolutionText);
        return TSolveRefusal::None;
    }
    if (zero) {
        // x/x = 1 comes here with numerator 0, and its divisor x excludes 0.
        const TSolveRefusal refusal = excludedRoots(roots);
        if (refusal == TSolveRefusal::None) solutions = EveryNumberStatement(unknown_, roots);
        // EveryNumberStatement has emptied the list if it ran; after a refusal this frees the
        // roots already found.
        FreeRoots(roots);
        return refusal;
    }
    std::vector<TGaussianCoefficients> divisors;
    divisorPolynomials(divisors);
    // Added before the roots are known; SolveEquation drops the steps if the equation is then
    // refused.
    if (withSteps_) AddPolynomialSteps(command_, p, divisors, unknown_, steps);
    if (!PolynomialRoots(p, divisors, roots)) return TSolveRefusal::RootsUnsettled;
    solutions = SolutionsStatement(unknown_, roots);
    return TSolveRefusal::None;
}

// The part of f's numerator with the unknown to the power given, without it.
IntegerPolynomial Solver::coefficient(const TRationalFunction& f, std::uint64_t power) const {
    const int x = atomIndex(f, unknown_);
    const IntegerPolynomial& n = f.Numerator;
    // Rebuilt term by term without the unknown: from a*x+2*b*x+3, power 1 gives a+2*b and power 0
    // gives 3.
    IntegerPolynomial c(f.Ring);
    for (std::size_t t = 0; t < n.TermCount(); ++t) {
        Exponents e = n.TermExponents(t);
        if ((x >= 0 ? e[x] : 0) != power) continue;
        IntegerPolynomial term = IntegerPolynomial::FromDecimal(f.Ring, n.Coefficient(t));
        for (std::size_t v = 0; v < e.size(); ++v)
            if (static_cast<int>(v) != x && e[v] > 0)
                term = term * IntegerPolynomial::Variable(f.Ring, v).Power(e[v]);
        c = c + term;
    }
    return c;
}

// The value of the unknown that makes A·x + B zero, -B/A, its denominator
// freed of i and the square roots; nil when a number passes IntegerLimit.
PNode Solver::linearRoot(const TRationalFunction& f) const {
    // The coefficient of x becomes the denominator and must not be zero: linear tests it and
    // everyNumber asks for degree 1 before calling.
    TRationalFunction value{f.Atoms, f.Ring, -coefficient(f, 0), coefficient(f, 1)};
    freeSquareAtoms(value);
    // Reduced after freeSquareAtoms, which can bring in a common factor: rac(2)*x = 2 gives
    // 2/rac(2), then (-2*rac(2))/(-2), and at last rac(2).
    ReduceRationalFunction(value);
    return RationalTree(command_, value);
}

// Adds to trees the factors of p (over the function's atoms) that hold a
// parameter, each once.
void Solver::addConditions(const IntegerPolynomial& p, const std::vector<TAtom>& atoms,
                           std::vector<PNode>& trees) const {
    std::string content;
    // Exponents and the numeric content play no part in a condition: 2*a^2*b asks only for a ≠ 0
    // and b ≠ 0.
    for (const IntegerPolynomial::Factor& factor : p.Factorise(content)) {
        bool parameter = false;
        for (std::size_t v = 0; v < atoms.size(); ++v)
            parameter =
                parameter || (factor.Base.Degree(v) > 0 && atomHolds(atoms[v], unknown_, true));
        PNode tree = parameter ? PolynomialTree(command_, factor.Base, atoms) : nullptr;
        if (tree == nullptr) continue;
        bool known = false;
        // Two factors are the same condition when their formula texts are equal, so a factor found
        // in both A and a divisor is shown once.
        for (PNode t : trees)
            known = known || FormulaText(t) == FormulaText(tree);
        if (known)
            FreeTree(tree);
        else
            trees.push_back(tree);
    }
}

// The conditions that the root leaves each divisor nonzero: the factors with
// a parameter of the divisor with the root put for the unknown (x/a = 1 needs
// a ≠ 0, x/(x-a) = 2 with x = 2*a too). False when a divisor is zero whatever
// the parameters.
bool Solver::divisorConditions(const TNode* root, std::vector<PNode>& trees) const {
    for (PNode d : divisors_) {
        PNode divisor = substituted(d, unknown_, root);
        TRationalFunction g;
        const TConversion conversion = ToRationalFunction(command_, divisor, g);
        FreeTree(divisor);
        // A divisor can itself contain a quotient, so putting the root in may already divide by
        // zero during the conversion.
        if (conversion == TConversion::DividesByZero) return false;
        if (conversion != TConversion::Done) continue;
        ReduceRationalFunction(g);
        // (x-a)^2/(x-a) = 0 reduces to x-a with root a, but the divisor then becomes a-a = 0, so
        // that root is no solution.
        if (g.Numerator.IsZero()) return false;
        addConditions(g.Numerator, g.Atoms, trees);
    }
    return true;
}

// The values of the divisors of the first degree in the unknown that make
// them zero: every number is a solution but those.
PNode Solver::everyNumber() const {
    std::vector<TSolutionRoot> excluded;
    for (PNode d : divisors_) {
        TRationalFunction g;
        if (ToRationalFunction(command_, d, g) != TConversion::Done) continue;
        ReduceRationalFunction(g);
        const int x = atomIndex(g, unknown_);
        // linearRoot needs a nonzero coefficient of x, which degree 1 guarantees. For the divisor
        // x-a it gives the excluded value a.
        if (x < 0 || g.Numerator.Degree(x) != 1) continue;
        PNode root = linearRoot(g);
        // A nil root starts as known, so the || below stops before FormulaText would read it.
        bool known = root == nullptr;
        for (const TSolutionRoot& r : excluded)
            known = known || FormulaText(r.Value) == FormulaText(root);
        if (known && root != nullptr) FreeTree(root);
        if (!known) excluded.push_back({root});
    }
    return EveryNumberStatement(unknown_, excluded);
}

// A·x + B = 0 with other names: x = -B/A, on the conditions that each factor
// of A holding a name is not 0 and that the root leaves the divisors nonzero.
TSolveRefusal Solver::linear(PNode& solutions) {
    const IntegerPolynomial a = coefficient(f_, 1);
    // The degree is at most 1 here, so without a term in x the numerator is free of the unknown,
    // and only one that is identically zero admits every number.
    if (a.IsZero()) {
        solutions = f_.Numerator.IsZero() ? everyNumber() : TextNode(NoSolutionText);
        return TSolveRefusal::None;
    }
    std::vector<PNode> nonZero;
    // The conditions of A come first, and the divisors add to the same list so that repeats are
    // dropped. For a*x+b = c, A is a and the root (c-b)/a, on the condition a ≠ 0.
    addConditions(a, f_.Atoms, nonZero);
    PNode root = linearRoot(f_);
    const bool defined = root != nullptr && divisorConditions(root, nonZero);
    // No statement will take the conditions, so they are freed here. A nil root means numbers too
    // large; otherwise the root makes a divisor zero and the equation has no solution.
    if (!defined) {
        for (PNode c : nonZero)
            FreeTree(c);
        if (root == nullptr) return TSolveRefusal::NumbersTooLarge;
        FreeTree(root);
        solutions = TextNode(NoSolutionText);
        return TSolveRefusal::None;
    }
    solutions = ConditionalStatement(JoinNodes(NewName(unknown_), nkEqual, root), nonZero);
    return TSolveRefusal::None;
}

} // namespace

std::string SolveRefusalText(TSolveRefusal refusal, const std::string& unknown) {
    switch (refusal) {
    case TSolveRefusal::None:
        return "";
    case TSolveRefusal::AmbiguousUnknown:
        return "Précisez l'inconnue.";
    case TSolveRefusal::OneEqualityOnly:
        return "Une seule égalité attendue.";
    case TSolveRefusal::NotPolynomial:
        // The unknown is held in the ANSI code page, while the message is UTF-8.
        return "Équation non polynomiale en " + AnsiToUtf8(unknown) + ".";
    case TSolveRefusal::DegreeTooHigh:
        return "Degré trop élevé.";
    case TSolveRefusal::ParametersDegree:
        return "Paramètres seulement pour une équation du premier degré.";
    case TSolveRefusal::NumbersTooLarge:
        return "Nombres trop grands pour la résolution.";
    case TSolveRefusal::RootsUnsettled:
        return "Racines non séparées.";
    }
    return "";
}

TSolveResult SolveEquation(TCommand& command, PNode formula, const std::string& given,
                           bool withSteps) {
    TSolveResult result;
    const bool equation = formula->Kind == nkEqual;
    PNode left = equation ? formula->Child[0] : formula;
    PNode right = equation ? formula->Child[1] : nullptr;
    // In a = b = c one side is itself an equality, and a formula whose root is another relation is
    // tested whole as left; both are refused.
    if (holdsRelation(left) || (right != nullptr && holdsRelation(right))) {
        result.Refusal = TSolveRefusal::OneEqualityOnly;
        return result;
    }
    if (!ChooseUnknown(formula, given, result.Unknown)) {
        result.Refusal = TSolveRefusal::AmbiguousUnknown;
        return result;
    }
    // Made only for a lone expression E, read as E = 0. It later becomes the right side of shown,
    // which then frees it.
    PNode zero = right == nullptr ? NewInteger(0) : nullptr;
    Solver solver(command, result.Unknown, withSteps);
    PNode solutions = nullptr;
    try {
        result.Refusal = solver.solve(left, right != nullptr ? right : zero, solutions);
    } catch (const PolynomialLimitError&) {
        result.Refusal = TSolveRefusal::NumbersTooLarge;
    }
    // The statement repeats the equation as typed, from copies, because the formula must stay
    // untouched.
    PNode shown = JoinNodes(CopyTree(left), nkEqual, right != nullptr ? CopyTree(right) : zero);
    if (result.Refusal != TSolveRefusal::None || solutions == nullptr) {
        FreeTree(shown);
        if (solutions != nullptr) FreeTree(solutions);
        return result;
    }
    result.Statement = EquivalenceStatement(shown, solutions);
    result.Steps = std::move(solver.steps);
    return result;
}

} // namespace vorn
