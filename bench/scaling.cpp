// SPDX-License-Identifier: GPL-3.0-or-later
// How the exact calculation grows with the size of an expansion. For each
// family, n goes up from 1 until a command is abandoned or takes more than a
// second; printed: the largest n with a result within a second, the time at
// n = 10 (best of five) and the work steps and peak of live nodes at n = 10
// and at that largest n.
//   vorn_scaling            the growth table (markdown)
//   vorn_scaling --corpus   the best time of each corpus formula, tab-separated
//   vorn_scaling --compare BEFORE AFTER   per-formula ratios of two such lists
//   vorn_scaling --stepwise               the stepwise schedule, for any of these
//   vorn_scaling --corpus-ratio           each corpus formula in both schedules,
//                                         interleaved in one process
//   vorn_scaling --formulas               each family at every n with a result
//   vorn_scaling --times < FORMULAS       the best time of each formula, in ms
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "exact/exact_calculation.h"
#include "exact/exact_command.h"
#include "reader/reader.h"
#include "tree/command.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"
#include "tree/tree_format.h"

namespace {

using namespace vorn;
using Clock = std::chrono::steady_clock;

struct Run {
    bool finished = false; // within the limits, without an error leaf
    double ms = 0;
    std::uint64_t steps = 0;
    std::size_t peak = 0;
};

// One command as the command line runs it: read, calculate, free.
Run runOnce(const std::string& formula) {
    Run run;
    const std::size_t before = LiveNodeCount();
    ResetPeakLiveNodeCount();
    bool error = false;
    const auto start = Clock::now();
    std::string message = GuardCommand([&](TCommand& command) {
        PNode root = ReadFormula(formula);
        CalculateFormula(command, root);
        run.steps = command.WorkDone;
        error = TreeLine(root->Child[1]).find('!') != std::string::npos;
        FreeTree(root);
    });
    run.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    run.peak = PeakLiveNodeCount() - before;
    run.finished = message.empty() && !error;
    return run;
}

Run best(const std::string& formula, int rounds) {
    Run b = runOnce(formula);
    for (int k = 1; k < rounds; ++k)
        b.ms = std::min(b.ms, runOnce(formula).ms);
    return b;
}

std::string power(const std::string& base, int n) {
    return base + "^" + std::to_string(n);
}

std::string product(int n) {
    std::string f = "(x+1)";
    for (int k = 2; k <= n; ++k)
        f += "*(x+" + std::to_string(k) + ")";
    return f;
}

using Family = std::pair<const char*, std::function<std::string(int)>>;

const Family Families[] = {
    {"(x+1)^n", [](int n) { return power("(x+1)", n); }},
    {"(a+b)^n", [](int n) { return power("(a+b)", n); }},
    {"(a+b+c)^n", [](int n) { return power("(a+b+c)", n); }},
    {"(x+1)·…·(x+n)", product},
    {"(a/b+c/d)^n", [](int n) { return power("(a/b+c/d)", n); }},
    {"(1+i)^n", [](int n) { return power("(1+i)", n); }},
};

void growthTable() {
    const auto& families = Families;
    std::puts("| family | largest n within 1 s | ms at that n | steps | peak nodes | ms at n = "
              "10 | steps | peak nodes |");
    std::puts("|---|---|---|---|---|---|---|---|");
    for (const auto& [name, formula] : families) {
        int largest = 0;
        Run last;
        for (int n = 1; n <= 100; ++n) {
            Run r = runOnce(formula(n));
            if (!r.finished || r.ms > 1000) break;
            largest = n;
            last = best(formula(n), 3);
        }
        Run ten = best(formula(10), 5);
        auto tenText = [&](auto value) { return ten.finished ? std::to_string(value) : "–"; };
        char tenMs[32];
        std::snprintf(tenMs, sizeof tenMs, "%.3f", ten.ms);
        std::printf("| %s | %d | %.3f | %llu | %zu | %s | %s | %s |\n", name, largest, last.ms,
                    static_cast<unsigned long long>(last.steps), last.peak,
                    ten.finished ? tenMs : "abandoned", tenText(ten.steps).c_str(),
                    tenText(ten.peak).c_str());
    }
}

// Each family at every n from 1 on while a command gives a result within a
// second: "family<TAB>n<TAB>formula" lines, for bench/peers.sh.
void familyFormulas() {
    for (const auto& [name, formula] : Families) {
        for (int n = 1; n <= 100; ++n) {
            const Run r = runOnce(formula(n));
            if (!r.finished || r.ms > 1000) break;
            std::printf("%s\t%d\t%s\n", name, n, formula(n).c_str());
        }
    }
}

// Milliseconds per command of each formula of standard input, the best of
// seven rounds, each of as many commands as take a millisecond at least.
void formulaTimes() {
    for (std::string line; std::getline(std::cin, line);) {
        const double once = runOnce(line).ms;
        const int repeats = once >= 1 ? 1 : static_cast<int>(1 / std::max(once, 1e-4));
        double bestMs = 1e300;
        for (int round = 0; round < 7; ++round) {
            const auto start = Clock::now();
            for (int rep = 0; rep < repeats; ++rep)
                runOnce(line);
            const std::chrono::duration<double, std::milli> took = Clock::now() - start;
            bestMs = std::min(bestMs, took.count() / repeats);
        }
        std::printf("%.4f\t%s\n", bestMs, line.c_str());
    }
}

// The best of five rounds of twenty commands, in nanoseconds per command.
void corpusTimes() {
    std::ifstream in(VORN_BENCH_CORPUS);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        double bestNs = 1e300;
        for (int round = 0; round < 5; ++round) {
            const auto start = Clock::now();
            for (int rep = 0; rep < 20; ++rep)
                runOnce(line);
            std::chrono::duration<double, std::nano> took = Clock::now() - start;
            bestNs = std::min(bestNs, took.count() / 20);
        }
        std::printf("%.0f\t%s\n", bestNs, line.c_str());
    }
}

// Nanoseconds per command of twenty commands of the formula.
double timeOf(const std::string& formula) {
    const auto start = Clock::now();
    for (int rep = 0; rep < 20; ++rep)
        runOnce(formula);
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / 20;
}

// The default schedule against the stepwise one, formula by formula: each
// the best of seven rounds that alternate the two, so that a change of the
// machine's load falls on both alike.
void corpusRatio() {
    std::vector<std::pair<double, std::string>> ratios;
    double totalStepwise = 0, totalDefault = 0;
    std::ifstream in(VORN_BENCH_CORPUS);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        double stepwise = 1e300, fast = 1e300;
        for (int round = 0; round < 7; ++round) {
            ServedCommand().Schedule.Stepwise = true;
            stepwise = std::min(stepwise, timeOf(line));
            ServedCommand().Schedule.Stepwise = false;
            fast = std::min(fast, timeOf(line));
        }
        totalStepwise += stepwise;
        totalDefault += fast;
        ratios.push_back({fast / stepwise, line});
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("formulas %zu, total stepwise %.1f µs, default %.1f µs\n", ratios.size(),
                totalStepwise / 1000, totalDefault / 1000);
    std::printf("ratio default/stepwise: best %.3f (%s), median %.3f, worst %.3f (%s)\n",
                ratios.front().first, ratios.front().second.c_str(),
                ratios[ratios.size() / 2].first, ratios.back().first, ratios.back().second.c_str());
    for (const auto& [ratio, formula] : ratios)
        if (ratio > 1.05) std::printf("  slower: %.3f %s\n", ratio, formula.c_str());
}

std::map<std::string, double> readTimes(const char* path) {
    std::map<std::string, double> times;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos) times[line.substr(tab + 1)] = std::stod(line.substr(0, tab));
    }
    return times;
}

// after / before for each formula in both lists: median, worst, and the
// formulas slower than before by more than 10 %.
int compare(const char* beforePath, const char* afterPath) {
    const auto before = readTimes(beforePath), after = readTimes(afterPath);
    std::vector<std::pair<double, std::string>> ratios;
    double totalBefore = 0, totalAfter = 0;
    for (const auto& [formula, ns] : after) {
        auto it = before.find(formula);
        if (it == before.end()) continue;
        ratios.push_back({ns / it->second, formula});
        totalBefore += it->second;
        totalAfter += ns;
    }
    if (ratios.empty()) return 1;
    std::sort(ratios.begin(), ratios.end());
    std::printf("formulas %zu, total before %.1f µs, after %.1f µs\n", ratios.size(),
                totalBefore / 1000, totalAfter / 1000);
    std::printf("ratio after/before: best %.3f, median %.3f, worst %.3f (%s)\n",
                ratios.front().first, ratios[ratios.size() / 2].first, ratios.back().first,
                ratios.back().second.c_str());
    for (const auto& [ratio, formula] : ratios)
        if (ratio > 1.1) std::printf("  slower: %.3f %s\n", ratio, formula.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--compare" && argc == 4) return compare(argv[2], argv[3]);
    if (mode == "--stepwise") {
        vorn::ServedCommand().Schedule.Stepwise = true;
        mode = argc > 2 ? argv[2] : "";
    }
    vorn::RunOnLargeStack([&] {
        if (mode == "--corpus")
            corpusTimes();
        else if (mode == "--formulas")
            familyFormulas();
        else if (mode == "--times")
            formulaTimes();
        else if (mode == "--corpus-ratio")
            corpusRatio();
        else
            growthTable();
    });
    return 0;
}
