// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One user command (reading, a calculation, drawing) runs within limits: the
// work budget restarts, the nodes it may have live are capped, and when it is
// abandoned (exhausted memory, a cap reached, a failed live check) every node
// it made is freed, so that trees already built stay as they were.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace vorn {

// Nodes one command may add to those live before it: about 100 MB.
inline constexpr std::size_t CommandNodeLimit = 1'000'000;
// Steps (node visits, nodes made, term comparisons, trial divisions, real
// operations; each costing more as the tree outgrows the caches) one command
// may take: about a second at most, the slowest formulas found by
// bench/slowest_formulas.cpp taking up to about 10 ns a step on an idle
// machine, twice that on a loaded one.
inline constexpr std::uint64_t CommandWorkLimit = 80'000'000;

struct TCommand;

// Runs the command with its own TCommand (tree/command.h), which the
// calculations it runs take by reference; returns "" when it ended, else the
// message that the top level shows ("Plus de mémoire.", "Calcul trop long.",
// "Erreur pointeur.").
// The memory of the records the command no longer needs goes back to the
// system when there is much of it.
// The fuzz targets pass smaller limits, to run many commands a second.
std::string GuardCommand(const std::function<void(TCommand&)>& command,
                         std::size_t nodeLimit = CommandNodeLimit,
                         std::uint64_t workLimit = CommandWorkLimit);
// The same for a command that needs no handle on its TCommand (drawing,
// freeing a tree, a test's setup).
inline std::string GuardCommand(const std::function<void()>& command,
                                std::size_t nodeLimit = CommandNodeLimit,
                                std::uint64_t workLimit = CommandWorkLimit) {
    return GuardCommand([&command](TCommand&) { command(); }, nodeLimit, workLimit);
}

// The message of an error that abandons a command: "Plus de mémoire." for
// exhausted memory, otherwise the error's own text ("Calcul trop long.",
// "Erreur pointeur.").
std::string AbandonMessage(const std::exception& error);

// Runs a function on a thread whose stack is large enough for the deepest
// tree the node cap allows, and waits for it; exceptions are passed on.
void RunOnLargeStack(const std::function<void()>& function);

} // namespace vorn
