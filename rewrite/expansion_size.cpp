// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/expansion_size.h"

#include "tree/command.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

constexpr std::uint64_t Saturated = std::uint64_t(1) << 62;

std::uint64_t product(std::uint64_t a, std::uint64_t b) {
    return a != 0 && b > Saturated / a ? Saturated : a * b;
}

std::uint64_t sum(std::uint64_t a, std::uint64_t b) {
    return a + b > Saturated ? Saturated : a + b;
}

// A polynomial multiplied out: its number of terms and the leaves of all
// of them.
struct TExpanded {
    std::uint64_t Terms;
    std::uint64_t Leaves;
};

TExpanded expanded(TCommand& command, const TNode* n) {
    command.CountWork();
    if (n->Count == 0) return {1, 1};
    const TExpanded l = expanded(command, n->Child[0]);
    if (n->Kind == nkPower) { // k copies of the base, multiplied out
        const int k = n->Child[1]->Value;
        std::uint64_t others = 1; // the terms of k - 1 copies
        for (int e = 1; e < k; ++e)
            others = product(others, l.Terms);
        return {product(others, l.Terms), product(product(others, l.Leaves), k)};
    }
    const TExpanded r = expanded(command, n->Child[1]);
    if (n->Kind == nkTimes) // each term of one side times each of the other
        return {product(l.Terms, r.Terms),
                sum(product(l.Leaves, r.Terms), product(r.Leaves, l.Terms))};
    return {sum(l.Terms, r.Terms), sum(l.Leaves, r.Leaves)};
}

} // namespace

std::uint64_t MultipliedOutNodes(TCommand& command, const TNode* n) {
    const std::uint64_t leaves = expanded(command, n).Leaves;
    return leaves >= Saturated / 2 ? Saturated : 2 * leaves - 1;
}

bool PassesRunOutOfNodes(TCommand& command, const TNode* n) {
    const std::size_t live = LiveNodeCount(), limit = command.NodeLimit;
    if (live >= limit || command.WorkDone >= command.WorkLimit) return false;
    const std::uint64_t left = limit - live;
    if (MultipliedOutNodes(command, n) / 2 < left) return false;
    const double reachingTheCap = 1.9 * double(left) * (1.0 + double(left) / 65536.0);
    return double(command.WorkLimit - command.WorkDone) >= 2.0 * reachingTheCap;
}

} // namespace vorn
