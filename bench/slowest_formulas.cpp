// SPDX-License-Identifier: GPL-3.0-or-later
// A search for the formulas that run longest per unit of counted work: random
// formulas of at most 255 bytes, built from the pieces that cost the most
// (large primes under roots, nested calls, powers that multiply out), are
// run under a small work budget and the slowest per step are mutated further.
// Prints the worst found, their nanoseconds per step and the time that the
// real budget of one command would let them run.
//
//   vorn_slowest [ROUNDS] [BUDGET] [SEED]   default 3000 rounds, 2,000,000 steps
//   vorn_slowest --time FORMULA...      each formula under the real limits
//   vorn_slowest --time - < FILE         the same for each line of FILE
//   vorn_slowest --steps ...             any of these with the steps recorded
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "exact/exact_command.h"
#include "exact/step_recorder.h"
#include "reader/reader.h"
#include "tree/command.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"
#include "tree/text.h"

namespace {

using namespace vorn;

std::size_t NodeCap = CommandNodeLimit;
// With --steps, the calculation records its steps.
bool WithSteps = false;

struct Measure {
    double ns = 0;
    std::uint64_t steps = 0;
    std::size_t peakNodes = 0;
    std::string message;
    double nsPerStep() const { return steps ? ns / static_cast<double>(steps) : 0; }
    // The time under the real budget: a command stopped by the small budget
    // would go on at its pace until the real one.
    double projectedSeconds() const {
        bool stopped = message == "Calcul trop long.";
        return (stopped ? nsPerStep() * static_cast<double>(CommandWorkLimit) : ns) / 1e9;
    }
};

// The time of the calculation itself: the release of an abandoned command's
// nodes, which scans the whole node store, is left out (it grows with the
// store, not with the formula).
Measure run(const std::string& formula, std::uint64_t budget) {
    Measure m;
    std::size_t before = LiveNodeCount();
    ResetPeakLiveNodeCount();
    auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
            .count();
    };
    m.message = GuardCommand(
        [&](TCommand& command) {
            try {
                PNode root = ReadFormula(formula);
                TCalculationSteps steps;
                if (root != nullptr && WithSteps)
                    CalculateFormulaWithSteps(command, root, steps);
                else if (root != nullptr)
                    CalculateFormula(command, root);
                m.ns = elapsed();
                m.steps = command.WorkDone;
                if (root != nullptr) FreeTree(root);
            } catch (...) {
                m.ns = elapsed();
                m.steps = command.WorkDone;
                throw;
            }
        },
        NodeCap, budget);
    m.peakNodes = PeakLiveNodeCount() - before;
    return m;
}

const char* const Atoms[] = {"999999937",
                             "999999929",
                             "999999893",
                             "1000000000",
                             "999999999",
                             "2147",
                             "65537",
                             "46337",
                             "x",
                             "y",
                             "pi",
                             "i",
                             "2",
                             "3",
                             "7",
                             "rac(999999937)",
                             "rac(999999929)",
                             "0.123456789",
                             "1.5"};
const char* const Calls[] = {"rac", "abs", "sin",  "cos",  "tan",
                             "max", "min", "PGCD", "PPCM", "rad"};
const char* const Operators[] = {"+", "-", "*", "/", "^"};

class Generator {
  public:
    explicit Generator(unsigned seed) : random_(seed) {}

    std::string formula(int depth) {
        int choice = pick(depth <= 0 ? 2 : 6);
        if (choice < 2) return Atoms[pick(std::size(Atoms))];
        if (choice < 4) {
            std::string call = Calls[pick(std::size(Calls))];
            std::string args = formula(depth - 1);
            if (call == "max" || call == "min" || call == "PGCD" || call == "PPCM")
                args += "," + formula(depth - 1);
            return call + "(" + args + ")";
        }
        if (choice == 4) return "(" + formula(depth - 1) + ")^" + std::to_string(2 + pick(12));
        return "(" + formula(depth - 1) + Operators[pick(std::size(Operators))] +
               formula(depth - 1) + ")";
    }

    // Replaces a random stretch between two parentheses with a new piece.
    std::string mutate(const std::string& f) {
        std::size_t a = pick(f.size()), b = pick(f.size());
        if (a > b) std::swap(a, b);
        std::string piece = formula(1 + pick(3));
        switch (pick(3)) {
        case 0:
            return f.substr(0, a) + piece + f.substr(b);
        case 1:
            return "(" + f + ")" + Operators[pick(std::size(Operators))] + piece;
        default:
            return std::string(Calls[pick(std::size(Calls))]) + "(" + f + ")";
        }
    }

    std::size_t pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }

  private:
    std::mt19937 random_;
};

struct Found {
    std::string formula;
    Measure measure;
};

void search(int rounds, std::uint64_t budget, unsigned seed) {
    Generator g(seed);
    std::vector<Found> best;
    auto consider = [&](const std::string& f) {
        if (f.size() > MaxLineBytes) return;
        Measure m = run(f, budget);
        if (m.steps < budget / 100 && m.ns < 1e6) return; // too short to measure
        best.push_back({f, m});
        std::sort(best.begin(), best.end(), [](const Found& a, const Found& b) {
            return a.measure.projectedSeconds() > b.measure.projectedSeconds();
        });
        if (best.size() > 20) best.resize(20);
    };
    for (int r = 0; r < rounds; ++r) {
        if (best.empty() || g.pick(3) == 0)
            consider(g.formula(2 + static_cast<int>(g.pick(4))));
        else
            consider(g.mutate(best[g.pick(best.size())].formula));
    }
    std::printf("| s (projected) | ns/step | peak nodes | steps | ms | message | formula |\n"
                "|---|---|---|---|---|---|---|\n");
    for (const Found& f : best)
        std::printf("| %.2f | %.1f | %zu | %llu | %.1f | %s | `%s` |\n",
                    f.measure.projectedSeconds(), f.measure.nsPerStep(), f.measure.peakNodes,
                    static_cast<unsigned long long>(f.measure.steps), f.measure.ns / 1e6,
                    f.measure.message.c_str(), f.formula.c_str());
    if (!best.empty())
        std::printf("worst: %.2f s projected (%.1f ns/step) under the cap of %llu steps\n",
                    best[0].measure.projectedSeconds(), best[0].measure.nsPerStep(),
                    static_cast<unsigned long long>(CommandWorkLimit));
}

std::vector<std::string> linesOf(std::istream& in) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

void timeOne(const std::string& formula) {
    Measure m = run(formula, CommandWorkLimit);
    std::printf("%.3f s, %llu steps, %.1f ns/step, %zu nodes, %s: %s\n", m.ns / 1e9,
                static_cast<unsigned long long>(m.steps), m.nsPerStep(), m.peakNodes,
                m.message.empty() ? "fini" : m.message.c_str(), formula.c_str());
}

} // namespace

int main(int argc, char** argv) {
    RunOnLargeStack([&] {
        if (const char* cap = std::getenv("VORN_NODE_CAP"))
            NodeCap = std::strtoull(cap, nullptr, 10);
        if (argc > 1 && std::string(argv[1]) == "--steps") {
            WithSteps = true;
            --argc;
            ++argv;
        }
        if (argc > 1 && std::string(argv[1]) == "--time") {
            std::vector<std::string> formulas(argv + 2, argv + argc);
            if (formulas == std::vector<std::string>{"-"}) formulas = linesOf(std::cin);
            for (const std::string& f : formulas)
                timeOne(f);
            return;
        }
        int rounds = argc > 1 ? std::atoi(argv[1]) : 3000;
        std::uint64_t budget = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 2'000'000;
        unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 12345;
        search(rounds, budget, seed);
    });
}
