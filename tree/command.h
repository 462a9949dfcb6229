// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of one user command (reading, a calculation, drawing): its work
// budget, its node cap, the random state of rand, the pending error of the
// real arithmetic and the error leaves it made. GuardCommand builds one for
// each command and hands it to the command it runs; the passes, their walks,
// the folds, the exact schedule and the real evaluation take it by reference
// (the reader needs it only for the nodes it makes). The one pool of nodes of the process serves
// one command at a time (ServedCommand()) and charges it a step for every node it makes, as
// threading the command through every call that makes a node would burden the
// whole engine for that one counter; the polynomial arithmetic of algebra/,
// whose operators take no command, charges its estimated cost there too.
#include <cstddef>
#include <cstdint>
#include <limits>

#include "tree/error_leaf.h"
#include "tree/work_limit.h"

namespace vorn {

// Where rand's sequence starts at every start of the program.
inline constexpr std::uint64_t RandomStart = 0x2545F4914F6CDD1DULL;

// Expansions of at most this many products are left to the passes, so that
// the small ones a student types, (a+b)^3 or (a+b+c)^2, keep their steps
// (ExpandLargePolynomial, rewrite/expand_polynomial.h).
inline constexpr std::uint64_t DefaultExpansionThreshold = 15;
// Chains shorter than this are sorted by selection, in fewer comparisons
// (SortOperands, rewrite/sort_operands.h).
inline constexpr std::size_t DefaultLongChain = 16;

// How the exact calculation runs. Tests, benchmarks and fuzz targets change
// it to compare the shortcuts with the passes on small formulas.
struct TScheduleSettings {
    // Every pass walk by walk until it rests, no shortcut, every chain sorted
    // by selection: the results of the default schedule, the slow way.
    bool Stepwise = false;
    // Expansions of more products are multiplied out at once.
    std::uint64_t ExpansionThreshold = DefaultExpansionThreshold;
    // Chains of this many operands (2 at least) are sorted by gathering.
    std::size_t LongChain = DefaultLongChain;
    // A whole polynomial with powers of sums of powers inside is multiplied
    // out at once too (not while steps are recorded, where a power whose
    // products would take long to teach keeps the passes' steps).
    bool NestedPowers = true;
};

struct TCommand {
    // The work budget: steps taken, the most allowed, what a step costs now,
    // and the nodes live when the command began (tree/work_limit.h).
    std::uint64_t WorkDone = 0;
    std::uint64_t WorkLimit = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t StepCost = 1;
    std::size_t StepCostBase = 0;
    // The most records that may be live at once; NewNode throws
    // std::bad_alloc past it.
    std::size_t NodeLimit = std::numeric_limits<std::size_t>::max();
    // The state of rand's pseudo-random sequence.
    std::uint64_t RandomState = RandomStart;
    // The real arithmetic's pending error (approx/real_arithmetic.h).
    std::int16_t RealError = 0;
    // Error leaves made so far, and why the last one was made.
    std::uint64_t ErrorLeavesMade = 0;
    TErrorCause LastErrorCause = TErrorCause::IntegerLimit;
    TScheduleSettings Schedule{};

    void SetStepCostFor(std::size_t live) {
        StepCost = 1 + (live > StepCostBase ? (live - StepCostBase) / NodesPerStepCost : 0);
    }
    // Charges steps to the budget; throws WorkLimitError once it is spent.
    void CountWork(std::uint64_t steps = 1) {
        WorkDone += steps * StepCost;
        if (WorkDone > WorkLimit) throw WorkLimitError();
    }
};

// The command the node pool serves now: the innermost CommandScope's, else
// the one it serves outside every command (no limits, rand's sequence going
// on, the schedule's settings that the commands inside start from).
TCommand& ServedCommand();

// Serves a command while it lives; the command served before comes back after.
class CommandScope {
  public:
    explicit CommandScope(TCommand& command);
    ~CommandScope();
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

  private:
    TCommand* outer_;
};

// A command run aside from its parent (the recording of the steps, the
// zero-divisor check): it starts from the parent's state and has its own
// error leaves, random state and real-arithmetic error, dropped at its end,
// so that it leaves no trace in the calculation. Its work is charged to its
// parent: it may take at most work and what the parent has left. Its node cap
// is the parent's, or extraNodes more than live at its start if more. The
// node store serves it while it lives.
class ChildCommand {
  public:
    explicit ChildCommand(TCommand& parent,
                          std::uint64_t work = std::numeric_limits<std::uint64_t>::max(),
                          std::size_t extraNodes = 0);
    ~ChildCommand();
    ChildCommand(const ChildCommand&) = delete;
    ChildCommand& operator=(const ChildCommand&) = delete;

    // The child's own command, which the work done aside takes.
    TCommand& command() { return own_; }
    // The work the child has taken so far.
    std::uint64_t spent() const { return own_.WorkDone; }

  private:
    TCommand& parent_;
    TCommand own_;
    CommandScope scope_;
};

} // namespace vorn
