// SPDX-License-Identifier: GPL-3.0-or-later
// The default schedule gives, byte for byte, the results of the stepwise
// schedule wherever the stepwise one finishes within the limits.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/random_formulas.h"
#include "tests/support/schedule_results.h"
#include "tree/node_store.h"

namespace vorn::testing {
namespace {

void expectSameResult(const std::string& formula) {
    const std::string stepwise = ExactResult(formula, true);
    if (stepwise.empty()) return;
    EXPECT_EQ(ExactResult(formula, false), stepwise) << formula;
}

TEST(ScheduleDifferential, CorpusFormulas) {
    std::ifstream corpus(VORN_TEST_CORPUS);
    ASSERT_TRUE(corpus) << VORN_TEST_CORPUS;
    for (std::string line; std::getline(corpus, line);)
        if (!line.empty()) expectSameResult(line);
}

TEST(ScheduleDifferential, RandomFormulas) {
    RandomFormulas random(1616);
    for (int k = 0; k < 1500; ++k)
        expectSameResult(random.next(4));
}

} // namespace
} // namespace vorn::testing
