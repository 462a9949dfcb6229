// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/expand_polynomial.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "rewrite/expansion_context.h"
#include "rewrite/expansion_size.h"
#include "rewrite/merge_integer_operands.h"
#include "rewrite/normal_sum.h"
#include "rewrite/polynomial.h"
#include "rewrite/to_differences_and_quotients.h"
#include "rewrite/tree_polynomial.h"
#include "rewrite/unfold_integer_powers.h"
#include "tree/any_node.h"
#include "tree/command.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

constexpr int LargestExponent = LargestUnfoldedExponent;
constexpr std::uint64_t Saturated = std::uint64_t(1) << 62;

bool isExpandablePower(const TNode* n) {
    const TNode* r = n->Child[1];
    const TNodeKind base = n->Child[0]->Kind;
    return IsUnfoldedExponent(r) && base != nkInteger && base != nkPower;
}

// The shapes for which the shortcut is checked to give the passes' result (on
// other polynomials the passes can leave a sum unexpanded, as in
// 240-(y-1)): a sum or difference of products and terms, a product of
// factors, a factor a power of a sum of terms, a sum of terms, a monomial or
// a positive integer, a term an integer, a monomial or an integer times a
// monomial, a monomial a name or a power of a name.

// A name or a power of a name, not of i (i^2 is a number, which the passes
// fold before they multiply out).
bool isMonomial(const TNode* n) {
    if (n->Kind == nkPower)
        return isPolynomialName(n->Child[0]) && !isImaginaryUnit(n->Child[0]) &&
               IsUnfoldedExponent(n->Child[1]);
    return isPolynomialName(n);
}

bool isTerm(const TNode* n) {
    if (n->Kind == nkInteger || isMonomial(n)) return true;
    return n->Kind == nkTimes && n->Child[0]->Kind == nkInteger && isMonomial(n->Child[1]);
}

bool isAdditive(const TNode* n) {
    return n->Kind == nkPlus || n->Kind == nkMinus;
}

// A term's monomial ("" for an integer, else the name and its exponent), or
// nullopt for a term with the coefficient 0.
std::optional<std::string> monomialKey(const TNode* term) {
    if (term->Kind == nkInteger)
        return term->Value == 0 ? std::nullopt : std::optional<std::string>("");
    if (term->Kind == nkTimes) {
        if (term->Child[0]->Value == 0) return std::nullopt;
        term = term->Child[1];
    }
    if (term->Kind == nkName) return term->Text.str();
    return term->Child[0]->Text.str() + "^" + std::to_string(term->Child[1]->Value);
}

// A sum or difference of terms whose monomials all differ and whose
// coefficients are not 0: nothing in it cancels or collects before it is
// multiplied out (where it would, the passes can leave a product unsorted).
bool isSumOfTerms(const TNode* n) {
    std::vector<std::string> keys;
    for (; isAdditive(n); n = n->Child[0]) {
        if (!isTerm(n->Child[1])) return false;
        std::optional<std::string> key = monomialKey(n->Child[1]);
        if (!key) return false;
        keys.push_back(*key);
    }
    if (keys.empty() || !isTerm(n)) return false;
    std::optional<std::string> key = monomialKey(n);
    if (!key) return false;
    keys.push_back(*key);
    for (std::size_t i = 0; i < keys.size(); ++i)
        for (std::size_t j = i + 1; j < keys.size(); ++j)
            if (keys[i] == keys[j]) return false;
    return true;
}

bool isExpansionShape(const TNode* n, bool nested = false);

// nested: a factor may also be a power of a sum in the shape, as in the
// whole formula ((a+b)^2+c)^6, which the passes multiply out inner first.
bool isFactor(const TNode* n, bool nested) {
    if (n->Kind == nkInteger) return n->Value >= 2;
    if (n->Kind == nkPower && IsUnfoldedExponent(n->Child[1]))
        return isSumOfTerms(n->Child[0]) ||
               (nested && isAdditive(n->Child[0]) && isExpansionShape(n->Child[0], true));
    return isMonomial(n) || isSumOfTerms(n);
}

bool isProduct(const TNode* n, bool nested = false) {
    if (n->Kind == nkTimes) return isProduct(n->Child[0], nested) && isFactor(n->Child[1], nested);
    return isFactor(n, nested);
}

bool isExpansionShape(const TNode* n, bool nested) {
    if (isProduct(n, nested)) return true;
    if (!isAdditive(n)) return false;
    return isExpansionShape(n->Child[0], nested) &&
           (isProduct(n->Child[1], nested) || isTerm(n->Child[1]));
}

std::uint64_t saturatedProduct(std::uint64_t a, std::uint64_t b) {
    return a != 0 && b > Saturated / a ? Saturated : a * b;
}

// What the passes would do on the tree, read off its shape: how many
// products the expansion makes (saturated), or 0 when the tree is no
// polynomial in names; its highest degree goes to degree. Lean, as it runs on
// every formula.
std::uint64_t productsOf(TCommand& command, const TNode* n, int& degree);

// A leaf is looked at here, saving a call for half the nodes.
[[gnu::always_inline]] inline std::uint64_t childProducts(TCommand& command, const TNode* c,
                                                          int& degree) {
    if (c->Kind == nkInteger) return degree = 0, 1;
    if (c->Kind == nkName) return isPolynomialName(c) ? (degree = 1, 1) : 0;
    return productsOf(command, c, degree);
}

std::uint64_t productsOf(TCommand& command, const TNode* n, int& degree) {
    command.CountWork();
    const TNodeKind k = n->Kind;
    const bool additive = k == nkPlus || k == nkMinus;
    if (!additive && k != nkTimes && !(k == nkPower && isExpandablePower(n))) return 0;
    int left;
    const std::uint64_t l = childProducts(command, n->Child[0], left);
    if (l == 0) return 0;
    if (k == nkPower) {
        std::uint64_t p = 1;
        for (int e = 0; e < n->Child[1]->Value; ++e)
            p = saturatedProduct(p, l);
        degree = left * n->Child[1]->Value;
        return p;
    }
    int right;
    const std::uint64_t r = childProducts(command, n->Child[1], right);
    if (r == 0) return 0;
    degree = additive ? std::max(left, right) : left + right;
    return additive ? std::min(l + r, Saturated) : saturatedProduct(l, r);
}

bool largestWithin(const Polynomial& p, std::int64_t limit) {
    for (const TTerm& t : p.Terms())
        if (t.Coefficient > limit) return false;
    return true;
}

// Whether no partial result of the passes leaves the integer limit while
// they multiply n out. Everywhere it is enough that every coefficient with
// all signs made positive is within the limit. For a whole formula without
// i, where the passes multiply out every product in full before they collect
// like terms, the limit holds for what they compute: the product of the
// integers of each term (bounded by the largest one) and the sum of the
// constants; the coefficients of the other terms are collected without the
// limit, as 32-bit integers (bounded by the positive coefficients).
// positive: the polynomial with every sign made positive.
// multiplier: the product of the integers beside n in its product chain,
// which the passes multiply into each coefficient of n once it is expanded.
bool withinThePassesLimits(TCommand& command, const TNode* n, const std::vector<std::string>& names,
                           bool whole, const std::optional<Polynomial>& positive,
                           std::uint64_t multiplier) {
    if (!positive) return false;
    if (largestWithin(*positive, static_cast<std::int64_t>(IntegerLimit / multiplier))) return true;
    if (!whole || HoldsTheImaginaryUnit(names)) return false;
    const std::vector<TTerm>& terms = positive->Terms();
    if (terms.front().Exponents == Monomial{0, 0} && terms.front().Coefficient > IntegerLimit)
        return false;
    std::optional<Polynomial> largest =
        TreePolynomial(command, n, names, TCoefficients::LargestProduct);
    return largest && largestWithin(*largest, IntegerLimit);
}

// Whether n holds a minus or a negative integer.
bool holdsASign(const TNode* n) {
    return AnyNode(n, [](const TNode* m) {
        return m->Kind == nkMinus || (m->Kind == nkInteger && m->Value < 0);
    });
}

// A polynomial inside a formula is left as the passes leave their results,
// in the display form: the passes normalise it again with the rest, and the
// sorts of the chains around it then see it as they would (in the normal
// form, with the coefficients moved to the front, a term can compare
// otherwise with its neighbours than in the form the passes start from).
void displayForm(TCommand& command, PNode n) {
    while (ToDifferencesAndQuotients(command, n) != 0) {
    }
    MergeIntegerOperandsToRest(command, n, nkTimes);
}

bool holdsAPowerOfAName(const TTerm& t, std::size_t names) {
    for (std::size_t k = 0; k < names; ++k)
        if (ExponentOf(t.Exponents, k) >= 2) return true;
    return false;
}

bool holdsAPowerOfAName(const Polynomial& p, std::size_t names) {
    return std::any_of(p.Terms().begin(), p.Terms().end(),
                       [&](const TTerm& t) { return holdsAPowerOfAName(t, names); });
}

// Whether the passes, having multiplied n out product by product, collect
// like terms among its products: two of one monomial, or one with a name
// twice (i·i too). Integers alone are merged, not collected.
bool collectsProducts(TCommand& command, const TNode* n, const std::vector<std::string>& names) {
    std::optional<Polynomial> products = TreePolynomial(command, n, names, TCoefficients::Products);
    if (!products) return true; // more than 2^31 products of one monomial
    for (const TTerm& t : products->Terms())
        if (t.Exponents != Monomial{0, 0} &&
            (t.Coefficient >= 2 || holdsAPowerOfAName(t, names.size())))
            return true;
    return false;
}

// The expansion of the subtree n, the whole formula or not, where the
// shortcut takes it.
std::optional<TExpansion> expansionOf(TCommand& command, const TNode* n, std::uint64_t threshold,
                                      bool whole, std::uint64_t multiplier,
                                      bool nestedPowers = false) {
    int degree = 0;
    if (childProducts(command, n, degree) <= threshold || degree > LargestExponent)
        return std::nullopt;
    // A whole formula with a power of a sum that is no sum of terms: the
    // bound of every coefficient with all signs positive holds what the
    // passes compute while they multiply it out inner first, and the
    // estimates for the other cases do not apply.
    const bool nested = !isExpansionShape(n);
    if (nested && !(whole && nestedPowers && isExpansionShape(n, true))) return std::nullopt;
    std::vector<std::string> names;
    CollectNames(n, names);
    if (names.size() > MonomialNames) return std::nullopt;
    std::optional<Polynomial> positive =
        TreePolynomial(command, n, names, TCoefficients::AllPositive);
    if (!withinThePassesLimits(command, n, names, whole && !nested, positive, multiplier)) {
        // Where the passes would multiply the whole formula out past the node
        // cap, their outcome is known now.
        if (whole && !nested && isProduct(n) && !HoldsTheImaginaryUnit(names) &&
            PassesRunOutOfNodes(command, n))
            throw std::bad_alloc();
        return std::nullopt;
    }
    std::optional<Polynomial> p = holdsASign(n) || HoldsTheImaginaryUnit(names)
                                      ? TreePolynomial(command, n, names, TCoefficients::Signed)
                                      : std::move(positive);
    if (!p) return std::nullopt;
    return TExpansion{std::move(*p), std::move(names)};
}

// The shortcut on the subtree n, the whole formula or not; collected (inside
// a formula) is set when the passes would collect like terms among the
// products of n and the expansion leaves no power that the schedule unfolds
// and collects again.
int expandAt(TCommand& command, PNode n, std::uint64_t threshold, bool whole,
             const std::function<void()>& beforeReplacing = nullptr, std::uint64_t multiplier = 1,
             bool* collected = nullptr, bool nestedPowers = false) {
    std::optional<TExpansion> e =
        expansionOf(command, n, threshold, whole, multiplier, nestedPowers);
    if (!e) return 0;
    if (collected != nullptr && !*collected && !holdsAPowerOfAName(e->Sum, e->Names.size()))
        *collected = collectsProducts(command, n, e->Names);
    if (beforeReplacing) beforeReplacing();
    ReplaceNode(n, NormalSumTree(command, e->Sum, e->Names));
    if (!whole) displayForm(command, n);
    return 1;
}

// Whether every name in n is i; any: whether there is one.
bool holdsOnlyTheImaginaryUnit(const TNode* n, bool& any) {
    if (n->Kind == nkName) return any = isImaginaryUnit(n);
    for (int k = 0; k < n->Count; ++k)
        if (!holdsOnlyTheImaginaryUnit(n->Child[k], any)) return false;
    return true;
}

// A polynomial in i alone: a Gaussian constant, which the passes compute
// themselves.
bool isGaussianConstant(const TNode* n) {
    bool any = false;
    return holdsOnlyTheImaginaryUnit(n, any) && any;
}

// A power of a Gaussian integer whose expansion takes more products than a
// command may have nodes: the passes, which leave such a power to the
// folding at the root only and multiply it out everywhere else, cannot
// finish it (within a formula their term order depends on what it leaves
// beside its neighbours).
bool isHopelessGaussianPower(TCommand& command, const TNode* n) {
    int degree = 0;
    return n->Kind == nkPower && childProducts(command, n, degree) > CommandNodeLimit &&
           isGaussianConstant(n);
}

// Whether n is a polynomial that the passes are to take whole.
bool isWholePolynomial(TCommand& command, const TNode* n) {
    int degree = 0;
    return childProducts(command, n, degree) != 0 && !isGaussianConstant(n);
}

// Whether any subtree of n can need more than `threshold` products: without
// a power, a subtree with k sums and differences needs at most 2^k.
bool mayNeedManyProducts(const TNode* n, std::uint64_t threshold, int& additive) {
    if (n->Kind == nkPower && isInteger(n->Child[1]) && n->Child[1]->Value >= 2) return true;
    if (n->Kind == nkPlus || n->Kind == nkMinus) ++additive;
    if (additive >= 63 || (std::uint64_t(1) << additive) > threshold) return true;
    for (int k = 0; k < n->Count; ++k)
        if (mayNeedManyProducts(n->Child[k], threshold, additive)) return true;
    return false;
}

// The product of the integers of the product chain n (their sizes,
// saturated), c left out: the passes multiply them into every
// coefficient of a polynomial of the chain once they have expanded it, so
// that a coefficient within the limit can leave it there (a decimal or a
// power of an integer counts as past the limit, and so does an integer power
// of a product or quotient with integers, which the passes split into powers
// of them: (2/t)^310 into 2^310/t^310, whose 2^310 takes in the 2 of a
// product before they collect it). A 0 counts as past it too: the passes
// fold the chain to 0 before they multiply anything out, and so never
// normalise again after multiplying it out.
std::uint64_t integersOfTheChain(const TNode* n, const TNode* c) {
    if (n == c) return 1;
    if (n->Kind == nkInteger)
        return n->Value == 0 ? Saturated
                             : std::max<std::uint64_t>(std::abs(std::int64_t(n->Value)), 1);
    if (n->Kind == nkReal || (n->Kind == nkPower && n->Child[0]->Kind == nkInteger))
        return Saturated;
    if (n->Kind == nkPower)
        return isInteger(n->Child[1]) && integersOfTheChain(n->Child[0], c) > 1 ? Saturated : 1;
    if (n->Kind != nkTimes && n->Kind != nkDivide) return 1;
    return saturatedProduct(integersOfTheChain(n->Child[0], c), integersOfTheChain(n->Child[1], c));
}

// ExpandPolynomialSubtrees below n; chains: the tops of the sum and product
// chains on the way down to n, n's own last when it is in one (chain: that
// top, nullptr when n is in none).
int expandBelow(TCommand& command, PNode n, const TNode* chain, std::vector<const TNode*>& chains,
                std::uint64_t threshold, const std::function<void()>& beforeReplacing,
                bool* collected) {
    int additive = 0;
    if (!mayNeedManyProducts(n, threshold, additive)) return 0;
    if (isWholePolynomial(command, n)) return 0; // its largest polynomial is itself
    // Under a power, a root or an absolute value the passes rewrite a
    // polynomial before they multiply it out (powers of powers merge, the
    // root of a product splits): left to them.
    if (n->Kind == nkPower || isRoot(n) || isAbs(n)) return 0;
    const TChainFamily family = ChainFamily(n);
    if (family == TChainFamily::None)
        chain = nullptr;
    else if (chain == nullptr || ChainFamily(chain) != family)
        chains.push_back(chain = n);
    int count = 0;
    const int children = n->Count;
    for (int k = 0; k < children; ++k) {
        PNode c = n->Child[k];
        if (c->Count == 0) continue;
        if (isWholePolynomial(command, c)) {
            if (!IsLeftToThePasses(command, c, chain != nullptr, chains)) {
                const bool inProduct =
                    chain != nullptr && ChainFamily(chain) == TChainFamily::Product;
                count += expandAt(command, c, threshold, false, beforeReplacing,
                                  inProduct ? integersOfTheChain(chain, c) : 1, collected);
            }
        } else if (isHopelessGaussianPower(command, c) &&
                   expandAt(command, c, threshold, false, beforeReplacing, 1, collected)) {
            ++count;
        } else {
            count += expandBelow(command, c, chain, chains, threshold, beforeReplacing, collected);
        }
    }
    if (chain == n) chains.pop_back();
    return count;
}

} // namespace

bool HoldsTheImaginaryUnit(const std::vector<std::string>& names) {
    return std::find(names.begin(), names.end(), ImaginaryName) != names.end();
}

std::uint64_t ExpansionProducts(TCommand& command, const TNode* n, int& degree) {
    return childProducts(command, n, degree);
}

std::optional<TExpansion> PolynomialExpansion(TCommand& command, const TNode* n,
                                              std::uint64_t threshold, std::uint64_t multiplier) {
    if (!isWholePolynomial(command, n)) return std::nullopt;
    return expansionOf(command, n, threshold, false, multiplier);
}

int ExpandLargePolynomial(TCommand& command, PNode root, std::uint64_t threshold,
                          bool nestedPowers) {
    return isGaussianConstant(root)
               ? 0
               : expandAt(command, root, threshold, true, nullptr, 1, nullptr, nestedPowers);
}

int ExpandPolynomialSubtrees(TCommand& command, PNode n, std::uint64_t threshold,
                             const std::function<void()>& beforeReplacing, bool* collected) {
    std::vector<const TNode*> chains;
    return expandBelow(command, n, nullptr, chains, threshold, beforeReplacing, collected);
}

} // namespace vorn
