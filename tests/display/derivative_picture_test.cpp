// SPDX-License-Identifier: GPL-3.0-or-later
// The derivative d/dx(formula) (nkDerivative): its box, its picture, and the
// writers' texts of it.
#include <gtest/gtest.h>

#include <string>

#include "display/draw_node.h"
#include "display/formula_picture.h"
#include "display/formula_text.h"
#include "display/latex_writer.h"
#include "display/layout_node.h"
#include "display/mathml_writer.h"
#include "display/recording_canvas.h"
#include "reader/reader.h"
#include "tree/node_store.h"

namespace vorn {
namespace {

PNode derivative(const char* unknown, const char* formula) {
    PNode d = NewNode();
    d->Kind = nkDerivative;
    d->Text = unknown;
    d->Child[0] = ReadFormula(formula);
    d->Count = 1;
    return d;
}

// The painting operations, as in draw_node_test.cpp: "d@11,5" a text at its
// top-left corner, "M5,19" a move, "L23,19" a line.
std::string painted(const TRecordingCanvas& canvas) {
    std::string out;
    for (const TCanvasRecord& r : canvas.Records()) {
        const std::string at = std::to_string(r.X) + "," + std::to_string(r.Y);
        if (r.Op == TCanvasOp::Text) out += std::string(canvas.TextOf(r)) + "@" + at + " ";
        if (r.Op == TCanvasOp::MoveTo) out += "M" + at + " ";
        if (r.Op == TCanvasOp::LineTo) out += "L" + at + " ";
    }
    if (!out.empty()) out.pop_back();
    return out;
}

struct PictureCase {
    const char* formula;
    int width, baseY, ascent, descent;
    const char* painted;
    friend void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.formula; }
};

class DerivativePicture : public testing::TestWithParam<PictureCase> {};

// On the recording canvas a character is 8 pixels wide (w = 4, h = 6): the bar
// under d and dx is 18 pixels long, as that of a fraction of the two texts.
TEST_P(DerivativePicture, BuildsUpDOverDxBeforeTheFormulaInParentheses) {
    const PictureCase& c = GetParam();
    PNode tree = derivative("x", c.formula);
    TRecordingCanvas canvas;
    TPictureSize size;
    ASSERT_TRUE(LayoutPicture(canvas, tree, size));
    EXPECT_EQ(tree->Width, c.width);
    EXPECT_EQ(tree->BaseY, c.baseY);
    EXPECT_EQ(tree->Ascent, c.ascent);
    EXPECT_EQ(tree->Descent, c.descent);
    canvas.Clear();
    DrawPicture(canvas, tree);
    EXPECT_EQ(painted(canvas), c.painted);
    FreeTree(tree);
}

const PictureCase pictureCases[] = {
    {"x", 42, 12, 14, 14, "M5,19 L23,19 d@11,5 dx@7,19 (@23,11 x@31,11 )@39,11"},
    // A formula taller than the fraction: brackets of its height, the bar on
    // the common axis.
    {"x^2",
     50,
     18,
     18,
     14,
     "M5,25 L23,25 d@11,11 dx@7,25 M28,5 L25,5 L25,29 L28,29 x@31,17 2@39,5 M50,5 L53,5 L53,29 "
     "L50,29"},
};
INSTANTIATE_TEST_SUITE_P(Formulas, DerivativePicture, testing::ValuesIn(pictureCases));

TEST(DerivativeWriters, WriteDOverDxAndTheFormulaInParentheses) {
    PNode tree = JoinNodes(derivative("t", "t^2+1"), nkEqual, ReadFormula("2*t"));
    EXPECT_EQ(FormulaText(tree), "d/dt(t^2+1) = 2*t");
    EXPECT_EQ(FormulaLatex(tree), "\\frac{d}{dt}\\left(t^{2}+1\\right) = 2\\cdot t");
    EXPECT_EQ(FormulaMathml(tree),
              "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mrow><mrow><mfrac><mi>d</mi>"
              "<mrow><mi>d</mi><mi>t</mi></mrow></mfrac><mrow><mo>(</mo><mrow><msup><mi>t</mi>"
              "<mn>2</mn></msup><mo>+</mo><mn>1</mn></mrow><mo>)</mo></mrow></mrow><mo>=</mo>"
              "<mrow><mn>2</mn><mo>⋅</mo><mi>t</mi></mrow></mrow></math>");
    FreeTree(tree);
}

TEST(DerivativeWriters, WriteANameOfSeveralLettersAsTheOtherNames) {
    PNode tree = derivative("t2", "t2");
    EXPECT_EQ(FormulaText(tree), "d/dt2(t2)");
    EXPECT_EQ(FormulaLatex(tree), "\\frac{d}{d\\mathit{t2}}\\left(\\mathit{t2}\\right)");
    FreeTree(tree);
}

} // namespace
} // namespace vorn
