// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/expand_scaled_polynomial.h"

#include <cstdlib>
#include <numeric>
#include <optional>

#include "rewrite/expand_polynomial.h"
#include "rewrite/normal_sum.h"
#include "tree/command.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

// Reads a product and quotient chain into one polynomial, an optional root and two integers, then
// has the polynomial multiplied out. The multiplier goes into the coefficients, the root into the
// sum's terms, and the divisor under the finished sum. Until the final replacement the tree is
// only read, so a refusal leaves it as it was.
constexpr std::int32_t LargestRadicand = 1'000'000;

// The factors of the chain.
struct TScaledChain {
    const TNode* Polynomial = nullptr;
    PNode Root = nullptr;
    std::int64_t Multiplier = 1;
    std::int32_t Divisor = 1;
};

// rac(k) that the number folding leaves as it is: k square-free, not 1.
bool isIrreducibleRoot(TCommand& command, const TNode* n) {
    if (!isRoot(n) || !isInteger(n->Child[0])) return false;
    const std::int32_t k = n->Child[0]->Value;
    if (k < 2 || k > LargestRadicand) return false;
    // 12 fails at d = 2, as 4 divides it; 6 passes, since 3 * 3 is already past it.
    for (std::int32_t d = 2; d * d <= k; ++d) {
        command.CountWork();
        if (k % (d * d) == 0) return false;
    }
    return true;
}

bool readFactor(TCommand& command, PNode f, TScaledChain& chain) {
    if (isInteger(f)) {
        chain.Multiplier *= f->Value;
        // Checked after each integer, so the next product of two 32-bit sized values cannot
        // overflow 64 bits.
        return f->Value != 0 && std::abs(chain.Multiplier) <= IntegerLimit;
    }
    if (isIrreducibleRoot(command, f)) {
        if (chain.Root != nullptr) return false;
        chain.Root = f;
        return true;
    }
    // Whatever is no integer or irreducible root is taken as the polynomial unchecked, even
    // rac(8); PolynomialExpansion judges it later.
    if (chain.Polynomial != nullptr) return false;
    chain.Polynomial = f;
    return true;
}

// The chain's factors, false when it is not in the shape.
bool readChain(TCommand& command, PNode n, TScaledChain& chain) {
    // Goes down the left side: 3*(a+b)^25/7 gives 7, then the power, and 3 after the loop.
    for (; n->Kind == nkTimes || n->Kind == nkDivide; n = n->Child[0]) {
        PNode f = n->Child[1];
        if (n->Kind == nkTimes) {
            if (!readFactor(command, f, chain)) return false;
        } else if (!isInteger(f) || f->Value < 2 || chain.Divisor != 1) {
            return false;
        } else {
            chain.Divisor = f->Value;
        }
    }
    if (!readFactor(command, n, chain) || chain.Polynomial == nullptr) return false;
    // An integer multiplier alone is not enough, and 6*p/4 is refused because 2 divides both.
    return (chain.Root != nullptr || chain.Divisor != 1) &&
           std::gcd(chain.Multiplier, std::int64_t(chain.Divisor)) == 1;
}

} // namespace

int ExpandScaledPolynomial(TCommand& command, PNode root, std::uint64_t threshold) {
    TScaledChain chain;
    if (!readChain(command, root, chain)) return 0;
    // The limit the shortcut keeps inside a formula: every coefficient times
    // the chain's integers, the divisor's among them.
    const auto integers = static_cast<std::uint64_t>(std::abs(chain.Multiplier)) * chain.Divisor;
    std::optional<TExpansion> e =
        PolynomialExpansion(command, chain.Polynomial, threshold, integers);
    if (!e || HoldsTheImaginaryUnit(e->Names)) return 0;
    if (chain.Multiplier != 1 &&
        !e->Sum.Multiply(command, Polynomial::Constant(chain.Multiplier, {})))
        return 0;
    // Built before root is replaced, as chain.Root still points into the old tree.
    PNode sum = NormalSumTree(command, e->Sum, e->Names, chain.Root);
    if (chain.Divisor != 1) sum = JoinNodes(sum, nkDivide, NewInteger(chain.Divisor));
    ReplaceNode(root, sum);
    return 1;
}

} // namespace vorn
