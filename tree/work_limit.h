#pragma once
// The work budget of one command: the calculations count their steps (node
// visits of the passes, term comparisons) and the command is abandoned with
// WorkLimitError once the budget is spent, so that every formula ends.
#include <cstdint>
#include <stdexcept>

namespace vorn {

struct WorkLimitError : std::runtime_error {
    WorkLimitError() : std::runtime_error("Calcul trop long.") {}
};

extern std::uint64_t WorkDone;
extern std::uint64_t WorkLimit;

inline void CountWork(std::uint64_t steps = 1) {
    WorkDone += steps;
    if (WorkDone > WorkLimit) throw WorkLimitError();
}

} // namespace vorn
