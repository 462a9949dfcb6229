// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/factorize_integer.h"

#include <cstdint>

#include "arith/integer_arithmetic.h"
#include "tree/command.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

// Turns the current node c into (left K rest) with the remaining factor as an
// integer leaf on the right; returns that leaf, the new current node.
PNode splitOff(PNode c, PNode left, std::int64_t rest) {
    c->Kind = nkTimes;
    c->Count = 2;
    c->Child[1] = NewInteger(static_cast<std::int32_t>(rest));
    c->Child[0] = left;
    return c->Child[1];
}

// The next trial divisor: 2, 3, then 5, 7, 11, 13, ... (6k ± 1). The numbers
// skipped are multiples of 2 or 3 and could not divide what remains.
std::int64_t nextCandidate(std::int64_t p) {
    if (p < 5) return p == 2 ? 3 : 5;
    return p % 6 == 5 ? p + 2 : p + 4;
}

} // namespace

void FactorizeInteger(TCommand& command, PNode node) {
    if (node->Kind != nkInteger) return;
    std::int64_t m = node->Value;
    if (m < 0) m = -m;
    if (m <= 1) return;
    PNode c = node;
    if (node->Value < 0) c = splitOff(c, NewInteger(-1), m);
    // A prime that remains stays the last leaf: the loop would only try
    // every candidate up to its root in vain.
    auto knownPrime = [](std::int64_t rest) {
        return rest >= WorthAPrimalityTest && IsPrime(static_cast<std::uint32_t>(rest));
    };
    bool restIsPrime = knownPrime(m);
    for (std::int64_t p = 2; !restIsPrime && p * p <= m; p = nextCandidate(p)) {
        command.CountWork(); // a trial division
        int e = 0;
        while (m % p == 0)
            m /= p, ++e;
        if (e == 0) continue;
        restIsPrime = knownPrime(m);
        const auto prime = static_cast<std::int32_t>(p);
        if (e == 1) {
            c = splitOff(c, NewInteger(prime), m);
        } else if (m == 1) {
            c->Kind = nkPower;
            c->Count = 2;
            c->Child[0] = NewInteger(prime);
            c->Child[1] = NewInteger(e);
        } else {
            c = splitOff(c, JoinNodes(NewInteger(prime), nkPower, NewInteger(e)), m);
        }
    }
}

} // namespace vorn
