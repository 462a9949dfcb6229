// SPDX-License-Identifier: GPL-3.0-or-later
// How long the derivative's result is beside one written by a careful hand:
// for each row of bench/hand_derivatives.txt ("formula | derivative"), the
// length of vorn's result over the hand's, then the median and the ten worst.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "algebra/derive_formula.h"
#include "display/formula_text.h"
#include "reader/reader.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"

namespace {

using namespace vorn;

struct TRow {
    double ratio;
    std::string formula, result, hand;
};

std::string trimmed(const std::string& s) {
    const std::size_t first = s.find_first_not_of(' '), last = s.find_last_not_of(' ');
    return first == std::string::npos ? "" : s.substr(first, last - first + 1);
}

// vorn's derivative of the formula in x, "" when it has none.
std::string derivative(const std::string& formula) {
    std::string result;
    GuardCommand([&](TCommand& command) {
        PNode root = ReadFormula(formula);
        if (root == nullptr) return;
        if (DeriveFormula(command, root, "x").Done) result = FormulaText(root->Child[1]);
        FreeTree(root);
    });
    return result;
}

} // namespace

int main(int argc, char** argv) {
    std::ifstream in(argc > 1 ? argv[1] : VORN_HAND_DERIVATIVES);
    std::vector<TRow> rows;
    for (std::string line; std::getline(in, line);) {
        const std::size_t bar = line.find('|');
        if (bar == std::string::npos) continue;
        TRow row{0, trimmed(line.substr(0, bar)), "", trimmed(line.substr(bar + 1))};
        row.result = derivative(row.formula);
        row.ratio = static_cast<double>(row.result.size()) / row.hand.size();
        rows.push_back(row);
    }
    if (rows.empty()) {
        std::fprintf(stderr, "no table of derivatives\n");
        return 1;
    }
    std::sort(rows.begin(), rows.end(),
              [](const TRow& a, const TRow& b) { return a.ratio > b.ratio; });
    std::printf("%zu derivatives, median ratio %.2f; the ten longest:\n", rows.size(),
                rows[rows.size() / 2].ratio);
    for (std::size_t k = 0; k < rows.size() && k < 10; ++k)
        std::printf("%5.2f  d/dx(%s) = %s   (hand: %s)\n", rows[k].ratio, rows[k].formula.c_str(),
                    rows[k].result.c_str(), rows[k].hand.c_str());
    return 0;
}
