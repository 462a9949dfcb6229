// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the exact calculation reports while it runs: before each pass call
// the pass to come, after each pass call that changed the tree, the tree and
// the pass. Nothing is reported, and nothing costs, without an observer.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "tree/node.h"

namespace vorn {

// The passes of the schedule, and the prime factorisation of an integer.
enum class TSchedulePass : std::uint8_t {
    FoldNumbers,
    ReassociateChains,
    ToSumsAndProducts,
    ToDifferencesAndQuotients,
    MergeIntegerOperands,
    SortOperands, // the terms of sums
    SortFactors,  // the factors of products (SortOperands on products)
    CollectLikeTerms,
    SplitRootsAndAbs,
    UnfoldIntegerPowers,
    Distribute,
    CombineFractions,
    FactorizeInteger,
};

class TCalculationObserver {
  public:
    virtual ~TCalculationObserver() = default;
    // The tree is about to change: a call of the pass comes, which may leave
    // it as it is, or (no pass) a change that no pass call tells. The
    // observer may read and copy the tree as it is before the change.
    virtual void ChangeComing(const TNode* /*root*/, std::optional<TSchedulePass> /*pass*/) {}
    // The pass has just changed the tree whose root is given, in as many calls
    // one after the other. The observer may read and copy the tree; it must
    // leave it as it is.
    virtual void PassChanged(PNode root, TSchedulePass pass, std::size_t calls = 1) = 0;
};

} // namespace vorn
