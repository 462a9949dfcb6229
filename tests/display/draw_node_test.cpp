// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/draw_node.h"

#include <gtest/gtest.h>

#include <string>

#include "display/formula_picture.h"
#include "display/layout_node.h"
#include "display/recording_canvas.h"
#include "reader/reader.h"
#include "tree/node_store.h"

namespace vorn {
namespace {

// The painting operations of a canvas, one word each: "a@5,5" a text with its
// top-left corner, "{p}@5,5" a text in the Symbol font, "M5,19" a move and
// "L15,19" a line.
std::string painted(const TRecordingCanvas& canvas) {
    std::string out;
    for (const TCanvasRecord& r : canvas.Records()) {
        std::string at = std::to_string(r.X) + "," + std::to_string(r.Y);
        std::string text(canvas.TextOf(r));
        // The braces tell the p of the Symbol font, which shows as pi, from a plain letter p.
        if (r.Op == TCanvasOp::Text) out += (r.Symbol ? "{" + text + "}" : text) + "@" + at + " ";
        if (r.Op == TCanvasOp::MoveTo) out += "M" + at + " ";
        if (r.Op == TCanvasOp::LineTo) out += "L" + at + " ";
    }
    // Each word ends with a blank, so the last one is dropped; pop_back on an empty string would
    // be undefined.
    if (!out.empty()) out.pop_back();
    return out;
}

std::string paintedPicture(PNode tree) {
    TRecordingCanvas canvas;
    TPictureSize size;
    // An EXPECT and not an ASSERT, since ASSERT returns without a value and this function returns
    // a string.
    EXPECT_TRUE(LayoutPicture(canvas, tree, size));
    // The layout works on the same canvas. Clearing it here leaves the drawing's records alone in
    // the result, while the positions stay in the tree.
    canvas.Clear();
    DrawPicture(canvas, tree);
    return painted(canvas);
}

TEST(DrawNodeTest, PaintsTextsAndLinesWhereTheLayoutPlacedThem) {
    struct Row {
        const char* formula;
        // Positions follow from characters 8 pixels wide and a picture that starts at 5,5. In 1+2
        // the sign has 4 pixels on either side: 5+8+4 = 17, then 17+8+4 = 29. A product has no
        // such gap: 5, 13, 21. In aaa/b the bar is 24+2 = 26 long, from 5 to 31, and b is centred
        // under aaa at 7+(24-8)/2 = 15.
        const char* painted;
    } rows[] = {
        {"1+2", "1@5,5 +@17,5 2@29,5"},
        {"2*3", "2@5,5 \xB7@13,5 3@21,5"},
        {"pi", "{p}@5,5"},
        {"(a+b)*c", "(@5,5 a@13,5 +@25,5 b@37,5 )@45,5 \xB7@53,5 c@61,5"},
        {"a-(b-c)", "a@5,5 -@17,5 (@29,5 b@37,5 -@49,5 c@61,5 )@69,5"},
        {"a/b", "M5,19 L15,19 a@7,5 b@7,19"},
        {"aaa/b", "M5,19 L31,19 aaa@7,5 b@15,19"},
        {"(a/b)^2",
         "M10,15 L7,15 L7,43 L10,43 M13,31 L23,31 a@15,17 b@15,31 M26,15 L29,15 L29,43 L26,43 "
         "2@31,5"},
        {"x^2", "x@5,17 2@13,5"},
        {"rac(x)", "M5,9 L8,21 L13,5 L20,5 x@13,9"},
        {"rac(x,y)", "M5,9 L8,21 L13,5 L36,5 x@13,9"},
        {"abs(x)", "M5,5 L5,17 x@9,5 M21,5 L21,17"},
        {"f(a,b,c)", "f@5,5 (@13,5 a@21,5 ,@29,5 b@37,5 ,@45,5 c@53,5 )@61,5"},
        {"max(x)", "max@5,5 (@29,5 x@37,5 )@45,5"},
        {"f(a/b)",
         "f@5,11 M18,3 L15,3 L15,31 L18,31 M21,19 L31,19 a@23,5 b@23,19 M34,3 L37,3 L37,31 "
         "L34,31"},
    };
    for (const Row& row : rows) {
        PNode tree = ReadFormula(row.formula);
        // Stops the test before a null tree reaches the layout.
        ASSERT_NE(tree, nullptr) << row.formula;
        EXPECT_EQ(paintedPicture(tree), row.painted) << row.formula;
        FreeTree(tree);
    }
}

TEST(DrawNodeTest, DrawsTheApproximationSignFromTheSymbolFont) {
    // Built by hand from nodes; the tree takes in both operands, so the one FreeTree at the end is
    // enough.
    PNode tree = JoinNodes(NewName("a"), nkApprox, NewReal(0.5));
    TRecordingCanvas canvas;
    LayoutNode(canvas, tree, 0);
    canvas.Clear();
    DrawNode(canvas, tree, 5, 5);
    EXPECT_EQ(painted(canvas), "a@5,5 {\xBB}@17,5 0.50000000@29,5");
    // The sign switched to the Symbol font; the canvas must have its usual font again, as the
    // number after it and later texts depend on it.
    EXPECT_EQ(canvas.FontName(), CanvasFontName);
    FreeTree(tree);
}

// Every call starts transparent with a solid copying pen and ends opaque, so
// that a parent's texts after a child's call are output opaque.
TEST(DrawNodeTest, SetsTheDrawingStatesAroundEveryCall) {
    PNode tree = ReadFormula("f(a,pi)");
    TRecordingCanvas canvas;
    LayoutNode(canvas, tree, 0);
    canvas.Clear();
    DrawNode(canvas, tree, 0, 0);
    // One mark for each change of state, in the order of the calls: T or O for a transparent or
    // other background, s for a solid pen, c for a copying pen, [text] and <font>. Another pen
    // style or mode leaves no mark, so the comparison fails on it as well. Tsc[a]O is thus the
    // complete call for the child a.
    std::string states;
    for (const TCanvasRecord& r : canvas.Records()) {
        if (r.Op == TCanvasOp::Background) states += r.Mode == bmTransparent ? "T" : "O";
        if (r.Op == TCanvasOp::PenStyle && r.Mode == psSolid) states += "s";
        if (r.Op == TCanvasOp::PenMode && r.Mode == pmCopy) states += "c";
        if (r.Op == TCanvasOp::Text) states.append("[").append(canvas.TextOf(r)).append("]");
        if (r.Op == TCanvasOp::Font) states.append("<").append(canvas.TextOf(r)).append(">");
    }
    // After each child the parent draws its own texts transparent again.
    EXPECT_EQ(states, "Tsc[f][(]Tsc[a]OT[,]Tsc<Symbol>[p]<Courier New>OT[)]O");
    FreeTree(tree);
}

TEST(DrawNodeTest, RecordsWhereEveryNodeWasDrawn) {
    PNode tree = ReadFormula("a/b+c^2");
    TRecordingCanvas canvas;
    LayoutNode(canvas, tree, 0);
    DrawNode(canvas, tree, 3, 9);
    // The x values add up from the origin 3. The fraction is 10 wide and the plus sign takes 4+8+4
    // = 16, so c^2 starts at 29 and its exponent at 29+8 = 37. The numerator and the denominator
    // stand 2 pixels inside their fraction, at 5.
    struct Row {
        const TNode* node;
        int x;
    } rows[] = {
        {tree, 3},
        {tree->Child[0], 3},
        {tree->Child[0]->Child[0], 5},
        {tree->Child[0]->Child[1], 5},
        {tree->Child[1], 3 + 10 + 16},
        {tree->Child[1]->Child[0], 29},
        {tree->Child[1]->Child[1], 37},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.node->DrawX, row.x) << row.node->Text.str();
        // The same 9 for the numerator, the denominator and the exponent: DrawY keeps the y handed
        // to the drawing, not the height at which a node's text is painted.
        EXPECT_EQ(row.node->DrawY, 9) << row.node->Text.str();
    }
    FreeTree(tree);
}

TEST(DrawNodeTest, AdvancesANamedCallByTheCharactersOfItsName) {
    // A canvas whose characters are 8 wide but whose "f" measures 20: the
    // layout counts the measure, the drawing the characters.
    struct TWideF : TRecordingCanvas {
        int TextWidth(std::string_view text) override {
            return text == "f" ? 20 : TRecordingCanvas::TextWidth(text);
        }
    };
    PNode tree = ReadFormula("f(x)");
    TWideF canvas;
    LayoutNode(canvas, tree, 0);
    // 20 for the measured f, 8 for x and 2*8 for the parentheses.
    EXPECT_EQ(tree->Width, 20 + 8 + 16);
    canvas.Clear();
    DrawNode(canvas, tree, 0, 0);
    // The parenthesis stands at 8, one character of 8 pixels after f, and not at the measured 20.
    // The closing one is therefore painted at 24 and ends at 32, short of the width of 44.
    EXPECT_EQ(painted(canvas), "f@0,0 (@8,0 x@16,0 )@24,0");
    FreeTree(tree);
}

} // namespace
} // namespace vorn
