// SPDX-License-Identifier: GPL-3.0-or-later
// The folding rules of sums, differences and products.
#include "arith/gaussian_parts.h"
#include "exact/fold_rules.h"
#include "tree/node_store.h"

namespace vorn::fold {

namespace {

// x + (-k)*y -> x - k*y, and x + y*(-k) -> x - y*k
bool plusNegativeFactor(PNode n, PNode r) {
    if (r->Kind != nkTimes) return false;
    for (PNode factor : {r->Child[0], r->Child[1]}) {
        if (isNegativeInteger(factor)) {
            n->Kind = nkMinus;
            factor->Value = -factor->Value;
            return true;
        }
    }
    return false;
}

// (a + b*i) * (c + d*i) -> (a*d + b*c)*i + (a*c - b*d), unless the real part
// is 0: k*i stays as it is, or the pass would rewrite it without end. Parts
// that leave 32 bits leave the product alone.
bool gaussianProduct(PNode n, PNode l, PNode r) {
    std::int32_t b, a, d, c;
    if (!GaussianParts(l, b, a) || !GaussianParts(r, d, c)) return false;
    std::int64_t re = std::int64_t{a} * c - std::int64_t{b} * d;
    std::int64_t im = std::int64_t{a} * d + std::int64_t{b} * c;
    if (re == 0 || !fitsPart(re) || !fitsPart(im)) return false;
    FreeTree(l);
    FreeTree(r);
    n->Kind = nkPlus;
    n->Child[1] = NewInteger(static_cast<std::int32_t>(re));
    n->Child[0] =
        JoinNodes(NewInteger(static_cast<std::int32_t>(im)), nkTimes, NewName(ImaginaryName));
    return true;
}

} // namespace

int foldPlus(TCommand& command, PNode n) {
    PNode l = n->Child[0], r = n->Child[1];
    if (isInteger(l, 0)) return takePlace(n, r); // 0 + x -> x
    if (isInteger(r, 0)) return takePlace(n, l); // x + 0 -> x
    if (isInteger(l) && isInteger(r)) {          // k + m -> its sum
        setIntegerResult(command, n, std::int64_t{l->Value} + r->Value);
        return 1;
    }
    return plusNegativeFactor(n, r) ? 1 : 0;
}

int foldMinus(TCommand& command, PNode n) {
    PNode l = n->Child[0], r = n->Child[1];
    if (isInteger(l, 0)) { // 0 - x -> (-1)*x
        n->Kind = nkTimes;
        l->Value = -1;
        return 1;
    }
    if (isInteger(l) && isInteger(r)) { // k - m -> its difference
        setIntegerResult(command, n, std::int64_t{l->Value} - r->Value);
        return 1;
    }
    if (isInteger(r, 0)) return takePlace(n, l); // x - 0 -> x
    return 0;
}

int foldTimes(TCommand& command, PNode n) {
    PNode l = n->Child[0], r = n->Child[1];
    if (isInteger(l) && isInteger(r)) { // k * m -> its product, formed exactly
        setIntegerResult(command, n, std::int64_t{l->Value} * r->Value);
        return 1;
    }
    if (isInteger(l, 0) || isInteger(r, 0)) { // 0 * x -> 0, x * 0 -> 0
        setInteger(n, 0);
        FreeTree(l);
        FreeTree(r);
        return 1;
    }
    if (isInteger(l, 1)) return takePlace(n, r); // 1 * x -> x
    if (isInteger(r, 1)) return takePlace(n, l); // x * 1 -> x
    return gaussianProduct(n, l, r) ? 1 : 0;
}

} // namespace vorn::fold
