// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree/command.h"

#include <algorithm>

#include "tree/node_store.h"

namespace vorn {

namespace {

// Runs a child command on a share of its parent's budget: childOf copies the parent's state with
// fresh limits, and the destructor charges the work back.
TCommand childOf(const TCommand& parent, std::uint64_t work, std::size_t extraNodes) {
    TCommand child = parent;
    child.WorkDone = 0;
    child.WorkLimit =
        std::min(work, parent.WorkLimit > parent.WorkDone ? parent.WorkLimit - parent.WorkDone : 0);
    child.NodeLimit = std::max(parent.NodeLimit, LiveNodeCount() + extraNodes);
    return child;
}

} // namespace

ChildCommand::ChildCommand(TCommand& parent, std::uint64_t work, std::size_t extraNodes)
    : parent_(parent), own_(childOf(parent_, work, extraNodes)), scope_(own_) {}

ChildCommand::~ChildCommand() {
    // CountWork adds before it throws, so WorkDone may exceed the limit; the parent pays no more
    // than the limit.
    parent_.WorkDone += std::min(own_.WorkDone, own_.WorkLimit);
    parent_.StepCost = own_.StepCost;
}

} // namespace vorn
