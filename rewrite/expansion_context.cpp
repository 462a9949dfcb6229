// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/expansion_context.h"

#include <algorithm>
#include <optional>
#include <string>

#include "rewrite/expand_polynomial.h"
#include "rewrite/tree_polynomial.h"
#include "rewrite/unfold_integer_powers.h"
#include "tree/any_node.h"
#include "tree/command_guard.h"

namespace vorn {

TChainFamily ChainFamily(const TNode* n) {
    if (n->Kind == nkPlus || n->Kind == nkMinus) return TChainFamily::Sum;
    if (n->Kind == nkTimes || n->Kind == nkDivide) return TChainFamily::Product;
    return TChainFamily::None;
}

namespace {

// The bases of the powers in the product chain n whose like ones the passes
// gather (x^a·x^b -> x^(a+b), x/x -> 1): through products, quotients, powers
// and the arguments of calls, numbers and the subtree leftOut left aside.
void collectBases(const TNode* n, const TNode* leftOut, std::vector<const TNode*>& bases) {
    if (n == leftOut || n->Kind == nkInteger || n->Kind == nkReal) return;
    if (n->Kind == nkPower) return collectBases(n->Child[0], leftOut, bases);
    if (ChainFamily(n) != TChainFamily::Product && n->Kind != nkFunction) return bases.push_back(n);
    for (int k = 0; k < n->Count; ++k)
        collectBases(n->Child[k], leftOut, bases);
}

bool isComparablePolynomial(TCommand& command, const TNode* n) {
    int degree = 0;
    const std::uint64_t products = ExpansionProducts(command, n, degree);
    return products != 0 && products <= CommandNodeLimit && degree <= LargestUnfoldedExponent;
}

bool holdsEveryName(const std::vector<std::string>& names, const std::vector<std::string>& some) {
    for (const std::string& name : some)
        if (std::find(names.begin(), names.end(), name) == names.end()) return false;
    return true;
}

bool samePolynomial(const Polynomial& p, const Polynomial& q) {
    const std::vector<TTerm>&a = p.Terms(), &b = q.Terms();
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TTerm& s, const TTerm& t) {
        return s.Exponents == t.Exponents && s.Coefficient == t.Coefficient;
    });
}

// Whether the passes could find the base `inside` (a name or a polynomial)
// like `outside` once they have normalised both: where outside is a
// polynomial in names, when both are the same polynomial; elsewhere, when
// outside holds every name of inside (x+y-sin(0) becomes x+y).
bool mayBeLike(TCommand& command, const TNode* inside, const TNode* outside) {
    std::vector<std::string> names, outsideNames;
    CollectNames(inside, names);
    CollectNames(outside, outsideNames);
    if (!isComparablePolynomial(command, outside)) return holdsEveryName(outsideNames, names);
    CollectNames(outside, names);
    if (names.size() > MonomialNames) return true;
    std::optional<Polynomial> p = TreePolynomial(command, inside, names, TCoefficients::Signed);
    std::optional<Polynomial> q = TreePolynomial(command, outside, names, TCoefficients::Signed);
    return !p || !q || samePolynomial(*p, *q);
}

bool sharesABaseWithItsChain(TCommand& command, const TNode* c, const TNode* chain) {
    std::vector<const TNode*> inside, outside;
    collectBases(c, nullptr, inside);
    collectBases(chain, c, outside);
    for (const TNode* x : inside)
        for (const TNode* y : outside)
            if (mayBeLike(command, x, y)) return true;
    return false;
}

// The operands of the chain n (of its family), c taken as one.
void collectOperands(const TNode* n, const TNode* c, TChainFamily family,
                     std::vector<const TNode*>& operands) {
    if (n == c || ChainFamily(n) != family) return operands.push_back(n);
    collectOperands(n->Child[0], c, family, operands);
    collectOperands(n->Child[1], c, family, operands);
}

bool holds(const TNode* n, const TNode* c) {
    return AnyNode(n, [c](const TNode* m) { return m == c; });
}

// Integers, decimals and their integer powers, which sort after every other
// term, by value.
bool isNumber(const TNode* n) {
    if (n->Kind == nkPower) return isNumber(n->Child[0]) && n->Child[1]->Kind == nkInteger;
    return n->Kind == nkInteger || n->Kind == nkReal;
}

// Whether the operand of the chain that holds c is beside two terms or more,
// in a sum one of them, in a product two of them no polynomial in names (in
// (ì+a)^5*æ(%)*d(ì) the passes sort ì, a, æ(%) and d(ì) in every product of
// the expansion), where the passes can multiply c out beside them within the
// node cap.
bool besideTermsOfNoTotalOrder(TCommand& command, const TNode* c, const TNode* chain) {
    const TChainFamily family = ChainFamily(chain);
    std::vector<const TNode*> operands;
    collectOperands(chain, c, family, operands);
    int terms = 0, unordered = 0;
    for (const TNode* operand : operands) {
        if (isNumber(operand)) continue;
        int degree = 0;
        ++terms;
        if (!holds(operand, c)) unordered += ExpansionProducts(command, operand, degree) == 0;
    }
    if (family == TChainFamily::Sum) return unordered != 0 && terms >= 3;
    int degree = 0;
    return unordered >= 2 && terms >= 3 &&
           ExpansionProducts(command, c, degree) <= CommandNodeLimit / 2 / operands.size();
}

// The factors of the denominators of the product chain n (below: inside
// one).
void collectDenominators(const TNode* n, bool below, std::vector<const TNode*>& factors) {
    if (ChainFamily(n) != TChainFamily::Product) {
        if (below) factors.push_back(n);
        return;
    }
    collectDenominators(n->Child[0], below, factors);
    collectDenominators(n->Child[1], below || n->Kind == nkDivide, factors);
}

// Whether a term of the sum chain beside c is a quotient with two factors
// or more in its denominators that are no polynomials in names: the passes
// bring the sum to one denominator, multiplying every product of c by them,
// and sort each (n/c(i)/.(1)/t+(=-i+c)^3), where they can within the node
// cap.
bool besideAQuotientOfNoTotalOrder(TCommand& command, const TNode* c, const TNode* chain) {
    std::vector<const TNode*> terms;
    collectOperands(chain, c, TChainFamily::Sum, terms);
    for (const TNode* term : terms) {
        std::vector<const TNode*> factors;
        if (term != c) collectDenominators(term, false, factors);
        int unordered = 0, degree = 0;
        for (const TNode* factor : factors)
            unordered += !isNumber(factor) && ExpansionProducts(command, factor, degree) == 0;
        if (unordered >= 2 &&
            ExpansionProducts(command, c, degree) <= CommandNodeLimit / 2 / factors.size())
            return true;
    }
    return false;
}

// Whether c, without a power, lies inside a call that is an operand of the
// chain beside another term: how the call compares with its neighbours
// depends on the form of c in it (by its first argument), and the passes,
// which collect nothing in such a product of sums, sort the chain once with
// c still unsorted inside.
bool insideACallOfTheChain(const TNode* c, const TNode* chain) {
    if (AnyNode(c, [](const TNode* n) { return n->Kind == nkPower; })) return false;
    std::vector<const TNode*> operands;
    collectOperands(chain, c, ChainFamily(chain), operands);
    int terms = 0;
    bool inside = false;
    for (const TNode* operand : operands) {
        if (isNumber(operand)) continue;
        ++terms;
        inside |= operand->Kind == nkFunction && holds(operand, c);
    }
    return inside && terms >= 2;
}

// Whether the passes multiply nothing out in n: no power, no product of a
// sum.
bool multipliesNothing(const TNode* n) {
    if (n->Kind == nkPower) return false;
    if (n->Kind == nkTimes && (ChainFamily(n->Child[0]) == TChainFamily::Sum ||
                               ChainFamily(n->Child[1]) == TChainFamily::Sum))
        return false;
    for (int k = 0; k < n->Count; ++k)
        if (!multipliesNothing(n->Child[k])) return false;
    return true;
}

} // namespace

bool IsLeftToThePasses(TCommand& command, const TNode* c, bool inChain,
                       const std::vector<const TNode*>& chains) {
    if (multipliesNothing(c)) return true;
    if (inChain && ChainFamily(chains.back()) == TChainFamily::Product &&
        sharesABaseWithItsChain(command, c, chains.back()))
        return true;
    for (const TNode* chain : chains) {
        if (insideACallOfTheChain(c, chain)) return true;
        if (besideTermsOfNoTotalOrder(command, c, chain)) return true;
        if (ChainFamily(chain) == TChainFamily::Sum &&
            besideAQuotientOfNoTotalOrder(command, c, chain))
            return true;
    }
    return false;
}

} // namespace vorn
