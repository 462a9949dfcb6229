// SPDX-License-Identifier: GPL-3.0-or-later
#include "approx/approx_command.h"

#include <gtest/gtest.h>

#include "reader/reader.h"
#include "tree/node_store.h"
#include "tree/tree_format.h"

namespace vorn {
namespace {

// Checks that approximating a formula rewrites its root node in place as an approximation, with
// the old formula on the left and the decimal text on the right. The second test covers formulas
// without a value, which must come back false with the tree unchanged.
TEST(ApproximateFormulaTest, TurnsTheRootIntoTheApproximationAtItsAddress) {
    struct Row {
        const char* formula;
        const char* value;
    } rows[] = {
        {"pi", "3.14159265"},
        {"1/3", "0.33333333"},
        {"2^0.5", "1.41421356"},
        {"1-4.5", "-3.50000000"},
    };
    TCommand command;
    for (const Row& row : rows) {
        PNode formula = ReadFormula(row.formula);
        ASSERT_NE(formula, nullptr);
        PNode address = formula;
        // Built before the call, because the call turns this same tree into its approximation.
        std::string expected = "~(" + TreeLine(formula) + ", " + row.value + ")";
        EXPECT_TRUE(ApproximateFormula(command, formula));
        EXPECT_EQ(formula, address);
        EXPECT_EQ(TreeLine(formula), expected);
        FreeTree(formula);
    }
}

TEST(ApproximateFormulaTest, ChangesNothingWithoutAValue) {
    TCommand command;
    EXPECT_FALSE(ApproximateFormula(command, nullptr));
    for (const char* text : {"x+1", "1=1", "1/0", "pi"}) {
        PNode formula = ReadFormula(text);
        ASSERT_NE(formula, nullptr);
        // "pi" is approximated once; its approximation then has no value.
        if (std::string_view(text) == "pi") {
            ASSERT_TRUE(ApproximateFormula(command, formula));
        }
        std::string before = TreeLine(formula);
        // Counted after the optional first approximation, so an equal count shows that the refused
        // attempt neither leaked a node nor freed one.
        std::size_t nodes = LiveNodeCount();
        EXPECT_FALSE(ApproximateFormula(command, formula)) << text;
        EXPECT_EQ(TreeLine(formula), before);
        EXPECT_EQ(LiveNodeCount(), nodes);
        FreeTree(formula);
    }
}

} // namespace
} // namespace vorn
