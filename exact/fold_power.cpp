// SPDX-License-Identifier: GPL-3.0-or-later
// The folding rules of powers.
#include <cmath>

#include "approx/real_arithmetic.h"
#include "arith/gaussian_parts.h"
#include "exact/fold_rules.h"
#include "tree/node_store.h"

namespace vorn::fold {

namespace {

// base^exponent on reals, when it succeeds and lies strictly below 10^9 in
// magnitude; r is then its nearest integer.
bool smallPower(TCommand& command, std::int32_t base, std::int32_t exponent, std::int32_t& r) {
    TakeRealError(command); // the power loop expects no pending error
    TReal v = RealPower(command, base, exponent);
    if (TakeRealError(command) || !(std::fabs(v) < 1e9)) return false;
    r = static_cast<std::int32_t>(std::lround(v));
    return true;
}

// (a + b*i)^c for an integer c >= 0, when the base is a real integer or b*i.
int gaussianPower(TCommand& command, PNode n, PNode l, PNode r) {
    std::int32_t b, a, d, c;
    if (!GaussianParts(l, b, a) || !GaussianParts(r, d, c)) return 0;
    if (d != 0 || c < 0) return 0;
    std::int32_t v;
    if (b == 0 && a != 0) { // a^c
        if (!smallPower(command, a, c, v)) return 0;
        setInteger(n, v);
        FreeTree(l);
        FreeTree(r);
        return 1;
    }
    if (a != 0) return 0;
    // (b*i)^c = b^c * i^c, with i^c cycling through 1, i, -1, -i.
    if (!smallPower(command, b, c, v)) return 0;
    std::int32_t k = c % 4 <= 1 ? v : -v;
    if (c % 2 == 1)
        ReplaceNode(n, JoinNodes(NewName(ImaginaryName), nkTimes, NewInteger(k)));
    else
        ReplaceNode(n, NewInteger(k));
    return 1;
}

} // namespace

int foldPower(TCommand& command, PNode n) {
    PNode l = n->Child[0], r = n->Child[1];
    if (isInteger(r, 0)) { // x^0 -> 1, 0^0 too
        setInteger(n, 1);
        FreeTree(l);
        FreeNode(r);
        return 1;
    }
    if (isInteger(l, 1)) { // 1^x -> 1
        setInteger(n, 1);
        FreeNode(l);
        FreeTree(r);
        return 1;
    }
    if (isInteger(r, 1)) return takePlace(n, l);           // x^1 -> x
    if (isInteger(l, 0) && isInteger(r) && r->Value < 0) { // 0^(-k) -> error: 1/0^k
        setError(command, n, TErrorCause::DivisionByZero);
        FreeNode(l);
        FreeNode(r);
        return 1;
    }
    return gaussianPower(command, n, l, r);
}

} // namespace vorn::fold
