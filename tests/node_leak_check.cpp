// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the engine's test programs: googletest with one listener that
// fails every test after which the live node count is not what it was before,
// so each test is checked for leaked (or twice freed) nodes.
#include <gtest/gtest.h>

#include <cstddef>

#include "tree/node_store.h"

namespace {

class NodeLeakCheck : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { live_ = vorn::LiveNodeCount(); }
    // Called before the result printer's OnTestEnd, so a failure here is
    // reported as the test's own.
    void OnTestEnd(const testing::TestInfo&) override {
        const std::size_t live = vorn::LiveNodeCount();
        if (live != live_)
            ADD_FAILURE() << "live nodes: " << live_ << " before the test, " << live
                          << " after it (nodes leaked or freed twice)";
    }

    std::size_t live_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new NodeLeakCheck);
    return RUN_ALL_TESTS();
}
