// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/layout_node.h"

#include <gtest/gtest.h>

#include <string>

#include "display/recording_canvas.h"
#include "reader/reader.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"

namespace vorn {
namespace {

// The node reached from root through the child indices of path ("10": child 1,
// then its child 0).
PNode nodeAt(PNode root, const std::string& path) {
    // Each character is one decimal digit, so only children 0 to 9 can be named, and the path must
    // exist in the tree. An empty path gives the root itself.
    for (char c : path)
        root = root->Child[c - '0'];
    return root;
}

// On the recording canvas w = 4 and h = 6: a character is 8 pixels wide and a
// one-line box 12 pixels high.
TEST(LayoutNodeTest, GivesEachBoxItsWidthAxisAndExtents) {
    // Widths add up from the 8-pixel characters: a sum, difference or equality sign takes 16, the
    // product's dot 8, a pair of parentheses 16, and a fraction 2 more than its wider part. So
    // (a+b)*c is (8+16+8)+16 = 48 for the parentheses, then 8 and 8, which makes 64.
    struct Row {
        const char* formula;
        const char* path;
        // baseY counts downwards from the top of the whole picture, also for a child; ascent and
        // descent are the reach above and below that axis. In x^2 the exponent has its axis at 6
        // and the base one line lower at 18, so the whole reaches 18 up and 6 down.
        int width, baseY, ascent, descent;
    } rows[] = {
        {"x", "", 8, 6, 6, 6},
        {"pi", "", 8, 6, 6, 6}, // one glyph, although "pi" has two letters
        {"pi2", "", 24, 6, 6, 6},
        {"1.5", "", 80, 6, 6, 6}, // the real's text is 1.50000000
        {"1+2", "", 32, 6, 6, 6},
        {"2*3", "", 24, 6, 6, 6},
        {"(a+b)*c", "", 64, 6, 6, 6},
        {"(a+b)*c", "0", 48, 6, 6, 6},
        {"a-(b-c)", "", 72, 6, 6, 6},
        {"a-b-c", "", 56, 6, 6, 6},
        {"a/b", "", 10, 12, 14, 14},
        {"a/b", "1", 8, 20, 6, 6},
        {"aaa/b", "", 26, 12, 14, 14},
        {"a/b+c", "1", 8, 12, 6, 6},
        {"x^2", "", 16, 18, 18, 6},
        {"x^2", "0", 8, 18, 6, 6},
        {"x^2", "1", 8, 6, 6, 6},
        {"(x^2)^3", "", 40, 30, 30, 6},
        {"(x^2)^3", "00", 8, 30, 6, 6},
        {"x^(a+b)", "", 56, 18, 18, 6},
        {"x^y^z", "", 24, 30, 30, 6},
        {"(a/b)^2", "", 34, 24, 26, 14},
        {"(a/b)^2", "01", 8, 32, 6, 6},
        {"rac(x)", "", 16, 10, 10, 6},
        {"rac(x)", "0", 8, 10, 6, 6},
        {"rac(x,y)", "", 32, 10, 10, 6},
        {"abs(x)", "", 16, 6, 6, 6},
        {"f(a,b)", "", 48, 6, 6, 6},
        {"max(a,b,c)", "", 80, 6, 6, 6},
        {"f(a+b)", "", 56, 6, 6, 6},
        {"f(x,a/b)", "", 50, 12, 14, 14},
        {"f(x,a/b)", "0", 8, 12, 6, 6},
        {"a=b", "", 32, 6, 6, 6},
    };
    TRecordingCanvas canvas;
    for (const Row& row : rows) {
        PNode tree = ReadFormula(row.formula);
        ASSERT_NE(tree, nullptr) << row.formula;
        LayoutNode(canvas, tree, 0);
        const TNode* node = nodeAt(tree, row.path);
        // The checks below name only a field, so the trace adds the formula and path to a failure.
        SCOPED_TRACE(std::string(row.formula) + " at \"" + row.path + "\"");
        EXPECT_EQ(node->Width, row.width);
        EXPECT_EQ(node->BaseY, row.baseY);
        EXPECT_EQ(node->Ascent, row.ascent);
        EXPECT_EQ(node->Descent, row.descent);
        EXPECT_FALSE(LayoutOverflowed(canvas));
        FreeTree(tree);
    }
    // Every number in the table rests on these two sizes, which the layouts must leave as they
    // were.
    EXPECT_EQ(canvas.HalfCharWidth, 4);
    EXPECT_EQ(canvas.HalfCharHeight, 6);
}

TEST(LayoutNodeTest, HandsEachChildTheLevelOfItsContext) {
    struct Row {
        const char* formula;
        const char* path;
        // The right side of a difference gets a higher level than the left (4 against 3), in line
        // with a-(b-c) keeping its parentheses and a-b-c having none. For a power it is the base
        // that gets the higher one, 7 against 6: (x^2)^3 is parenthesised, x^y^z is not.
        int level;
    } rows[] = {
        {"a+b", "", 0},
        {"a-b", "0", 3},
        {"a-b", "1", 4},
        {"a*b", "1", 4},
        {"a/b", "0", 1},
        {"a/b", "1", 1},
        {"a^b", "0", 7},
        {"a^b", "1", 6},
        {"a=b", "1", 1},
        {"f(a,b)", "1", 2},
        {"(a*b)/c", "0", 1},
    };
    TRecordingCanvas canvas;
    for (const Row& row : rows) {
        PNode tree = ReadFormula(row.formula);
        ASSERT_NE(tree, nullptr) << row.formula;
        LayoutNode(canvas, tree, 0);
        EXPECT_EQ(nodeAt(tree, row.path)->Level, row.level) << row.formula << " " << row.path;
        FreeTree(tree);
    }
}

TEST(LayoutNodeTest, WritesTheShownTextsOfLeavesAndOperators) {
    TRecordingCanvas canvas;
    PNode negative = NewInteger(-5);
    // The layout has to replace a text left in the node. The sign brings parentheses even at level
    // 0: four characters, 32 pixels.
    negative->Text = "stale";
    LayoutNode(canvas, negative, 0);
    EXPECT_EQ(negative->Text, "(-5)");
    EXPECT_EQ(negative->Width, 32);
    EXPECT_EQ(negative->Ascent, 6);
    EXPECT_EQ(negative->Descent, 6);

    PNode error = NewName("x");
    // Only the kind changes and the node still holds the name x, so ERREUR must come from the
    // kind: six characters, 48 pixels.
    error->Kind = nkError;
    PNode product = JoinNodes(error, nkTimes, NewName("y"));
    product->Text = "?";
    LayoutNode(canvas, product, 0);
    EXPECT_EQ(error->Text, "ERREUR");
    EXPECT_EQ(error->Width, 48);
    EXPECT_EQ(product->Text, "\xB7");
    FreeTree(negative);
    FreeTree(product);
}

// The reader makes no equation inside a call; the calculations may.
TEST(LayoutNodeTest, ParenthesisesAnEquationAsAnArgument) {
    TRecordingCanvas canvas;
    PNode call = NewFunction("f", JoinNodes(NewName("a"), nkEqual, NewName("b")));
    LayoutNode(canvas, call, 0);
    // The equation is 8+16+8 = 32 wide, and its own parentheses add 16.
    EXPECT_EQ(call->Child[0]->Width, 32 + 16);
    // The name, the call's two parentheses, then the parenthesised equation.
    EXPECT_EQ(call->Width, 8 + 8 + 8 + 48);
    FreeTree(call);
}

TEST(LayoutNodeTest, ShiftBaseYMovesAWholeSubtree) {
    TRecordingCanvas canvas;
    PNode tree = ReadFormula("a/b+c");
    LayoutNode(canvas, tree, 0);
    // Before the shift the bases are 12, 6, 20 and 12; each must grow by the same 7.
    ShiftBaseY(tree, 7);
    EXPECT_EQ(tree->BaseY, 19);
    EXPECT_EQ(nodeAt(tree, "00")->BaseY, 13);
    EXPECT_EQ(nodeAt(tree, "01")->BaseY, 27);
    EXPECT_EQ(nodeAt(tree, "1")->BaseY, 19);
    FreeTree(tree);
}

TEST(LayoutNodeTest, IgnoresANilNode) {
    TRecordingCanvas canvas;
    LayoutNode(canvas, nullptr, 0);
    EXPECT_TRUE(canvas.Records().empty());
}

// A left-nested tower whose every level moves everything below it: the whole
// tree is laid out, each base lower by the height of the exponents above it.
TEST(LayoutNodeTest, PlacesAVeryDeepTowerOfPowers) {
    constexpr int depth = 100000;
    // The tree is 100000 levels deep, so a function that recurses once per level needs far more
    // than an ordinary stack.
    RunOnLargeStack([] {
        PNode tree = NewName("x");
        for (int i = 0; i < depth; ++i)
            tree = JoinNodes(tree, nkPower, NewInteger(2));
        TRecordingCanvas canvas;
        LayoutNode(canvas, tree, 0);
        EXPECT_TRUE(LayoutOverflowed(canvas)); // 100000 exponents are taller than 16 bits hold
        PNode x = tree;
        while (x->Kind == nkPower)
            x = x->Child[0];
        // The true base is 6 + 12 * 100000 = 1200006, which a 16-bit field cannot hold. The cast
        // wraps the expected value the same way, to 20358.
        EXPECT_EQ(x->BaseY, static_cast<std::int16_t>(6 + 12 * depth));
        EXPECT_EQ(tree->Child[1]->BaseY, 6);
        FreeTree(tree);
    });
}

// The counterpart of the tower above: the overflow report must stay off for a formula that fits.
TEST(LayoutNodeTest, KeepsAnOrdinaryFormulaWithinTheFields) {
    TRecordingCanvas canvas;
    PNode tree = ReadFormula("x^2+1");
    LayoutNode(canvas, tree, 0);
    EXPECT_FALSE(LayoutOverflowed(canvas));
    FreeTree(tree);
}

} // namespace
} // namespace vorn
