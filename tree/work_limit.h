// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The work budget of one command: the calculations count their steps (node
// visits of the passes, term comparisons) and the command is abandoned with
// WorkLimitError once the budget is spent, so that every formula ends.
#include <cstddef>
#include <stdexcept>

namespace vorn {

struct WorkLimitError : std::runtime_error {
    WorkLimitError() : std::runtime_error("Calcul trop long.") {}
};

// What one step costs (TCommand::StepCost, tree/command.h): 1 while the nodes
// of the command fit the processor's caches, one more for every
// NodesPerStepCost nodes beyond, as each node visited becomes a trip to
// memory. The node store sets it from the nodes the command has live, so that
// the budget bounds the time and stays the same from run to run.
inline constexpr std::size_t NodesPerStepCost = 32768;

} // namespace vorn
