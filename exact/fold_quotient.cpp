// SPDX-License-Identifier: GPL-3.0-or-later
// The folding rules of quotients.
#include "arith/gaussian_parts.h"
#include "exact/fold_rules.h"
#include "exact/reduce_integer_pair.h"
#include "tree/node_store.h"

namespace vorn::fold {

namespace {

// The integer of an operand of the form k or x*k, else nil.
PNode trailingInteger(PNode x) {
    if (isInteger(x)) return x;
    if (x->Kind == nkTimes && isInteger(x->Child[1])) return x->Child[1];
    return nullptr;
}

// (a + b*i) / (c + d*i), d != 0 -> ((b*c - a*d)/n)*i + (a*c + b*d)/n with
// n = c*c + d*d. Returns false when the shapes do not match; when they do but
// a part or the norm leaves 32 bits, the quotient stays and the rule holds.
bool gaussianQuotient(PNode n, PNode l, PNode r, int& count) {
    std::int32_t b, a, d, c;
    if (!GaussianParts(l, b, a) || !GaussianParts(r, d, c) || d == 0) return false;
    count = 0;
    std::int64_t norm = std::int64_t{c} * c + std::int64_t{d} * d;
    std::int64_t im = std::int64_t{b} * c - std::int64_t{a} * d;
    std::int64_t re = std::int64_t{a} * c + std::int64_t{b} * d;
    if (norm == 0 || !fitsPart(norm) || !fitsPart(im) || !fitsPart(re)) return true;
    auto part = [norm](std::int64_t v) {
        return JoinNodes(NewInteger(static_cast<std::int32_t>(v)), nkDivide,
                         NewInteger(static_cast<std::int32_t>(norm)));
    };
    PNode imaginary = JoinNodes(part(im), nkTimes, NewName(ImaginaryName));
    ReplaceNode(n, JoinNodes(imaginary, nkPlus, part(re)));
    count = 1;
    return true;
}

// x / (-k) -> (x*(-1)) / k, and x / (y*(-k)) -> (x*(-1)) / (y*k)
int negativeDivisor(PNode n, PNode l, PNode r) {
    PNode k = trailingInteger(r);
    if (k == nullptr || !isNegativeInteger(k)) return 0;
    n->Child[0] = JoinNodes(l, nkTimes, NewInteger(-1));
    k->Value = -k->Value;
    return 1;
}

} // namespace

int foldDivide(TCommand& command, PNode n, bool& dropCount) {
    PNode l = n->Child[0], r = n->Child[1];
    if (isInteger(r, 0)) { // x / 0 -> error; what the subtree counted is dropped
        setError(command, n, TErrorCause::DivisionByZero);
        n->Value = 0;
        FreeTree(l);
        FreeNode(r);
        dropCount = true;
        return 0;
    }
    if (isInteger(l, 0)) { // 0 / x -> 0
        setInteger(n, 0);
        FreeNode(l);
        FreeTree(r);
        return 1;
    }
    if (isInteger(r, 1)) return takePlace(n, l); // x / 1 -> x
    if (isInteger(l) && isInteger(r)) return ReduceIntegerPair(l, r);
    int count;
    if (gaussianQuotient(n, l, r, count)) return count;
    // (x*6) / (y*4) -> (x*3) / (y*2); when both have that shape, the
    // negative divisor rule is not tried.
    PNode num = trailingInteger(l), den = trailingInteger(r);
    if (num != nullptr && den != nullptr) return ReduceIntegerPair(num, den);
    return negativeDivisor(n, l, r);
}

} // namespace vorn::fold
