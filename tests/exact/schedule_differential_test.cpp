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
    const std::size_t live = LiveNodeCount();
    for (std::string line; std::getline(corpus, line);)
        if (!line.empty()) expectSameResult(line);
    EXPECT_EQ(LiveNodeCount(), live);
}

TEST(ScheduleDifferential, RandomFormulas) {
    RandomFormulas random(1616);
    const std::size_t live = LiveNodeCount();
    for (int k = 0; k < 1500; ++k)
        expectSameResult(random.next(4));
    EXPECT_EQ(LiveNodeCount(), live);
}

} // namespace
} // namespace vorn::testing
