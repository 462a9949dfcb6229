// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/powers_merge.h"

#include <cstdint>

#include "tree/shapes.h"

namespace vorn {

namespace {

constexpr std::int64_t Bound = std::int64_t{1} << 31;

// The value of a tree of integers joined by +, - and · (what a merge leaves
// unfolded, as 2·3 or 2·(-1)); false for anything else or beyond 32 bits.
bool integerValue(const TNode* n, std::int64_t& value) {
    if (isInteger(n)) {
        value = n->Value;
        return true;
    }
    if (n->Kind != nkPlus && n->Kind != nkMinus && n->Kind != nkTimes) return false;
    std::int64_t l, r;
    if (!integerValue(n->Child[0], l) || !integerValue(n->Child[1], r)) return false;
    value = n->Kind == nkPlus ? l + r : n->Kind == nkMinus ? l - r : l * r;
    return value > -Bound && value < Bound;
}

bool isIntegerValued(const TNode* n) {
    std::int64_t v;
    return integerValue(n, v);
}

bool isEvenInteger(const TNode* n) {
    std::int64_t v;
    return integerValue(n, v) && v % 2 == 0;
}

} // namespace

bool PowersMerge(const TNode* power) {
    const TNode* inner = power->Child[0];
    if (isIntegerValued(power->Child[1])) return true;
    return !isEvenInteger(inner->Child[1]) && !holdsImaginaryUnit(inner->Child[0]);
}

} // namespace vorn
