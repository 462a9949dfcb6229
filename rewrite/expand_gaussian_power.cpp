// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/expand_gaussian_power.h"

#include <cstdint>
#include <cstdlib>

#include "arith/gaussian_parts.h"
#include "rewrite/pass_walk.h"
#include "rewrite/unfold_integer_powers.h"
#include "tree/command.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

// Turns a root power of a Gaussian integer into its value: shape and size are checked first, so a
// refused tree stays untouched, then the power is multiplied out in 64-bit integers.
constexpr std::int64_t Limit = IntegerLimit;

// (|a| + |b|)^c within the limit: every part of every partial product of the
// expansion is then within it too.
bool boundedPower(std::int64_t a, std::int64_t b, std::int32_t c) {
    const std::int64_t base = std::llabs(a) + std::llabs(b);
    std::int64_t bound = 1;
    for (std::int32_t k = 0; k < c; ++k) {
        // bound is at most Limit before each step and base at most 2^32, so this product fits in
        // 64 bits.
        bound *= base;
        if (bound > Limit) return false;
    }
    return true;
}

int expandAt(PNode n) {
    if (n->Kind != nkPower) return 0;
    const TNode* r = n->Child[1];
    if (!IsUnfoldedExponent(r)) return 0;
    std::int32_t b, a;
    if (GaussianParts(n->Child[0], b, a) == GaussianForm::None || a == 0 || b == 0) return 0;
    if (!boundedPower(a, b, r->Value)) return 0;
    std::int64_t re = 1, im = 0;
    for (std::int32_t k = 0; k < r->Value; ++k) {
        // The line for im still needs the old re: (2+i)^2 goes from 2, 1 to 3, 4.
        const std::int64_t next = re * a - im * b;
        im = re * b + im * a;
        re = next;
    }
    // boundedPower makes both casts lossless. A zero part is still written: (1+i)^8 gives 0*i+16.
    PNode imaginary = JoinNodes(NewInteger(static_cast<std::int32_t>(im)), nkTimes, NewName("i"));
    ReplaceNode(n, JoinNodes(imaginary, nkPlus, NewInteger(static_cast<std::int32_t>(re))));
    return 1;
}

} // namespace

int ExpandGaussianPower(TCommand& command, PNode root) {
    command.CountWork();
    return expandAt(root);
}

} // namespace vorn
