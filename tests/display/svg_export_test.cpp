// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/svg_export.h"

#include <gtest/gtest.h>

#include <string>

#include "reader/reader.h"
#include "tree/node_store.h"

namespace vorn {
namespace {

// A text's y is its baseline: the top of its cell (5 and 19 here) plus the
// font's ascent, so that every renderer draws it where the picture has it.
constexpr const char* TextAttributes =
    "font-family=\"Liberation Mono, Courier New, monospace\" font-size=\"13.33px\">";
// Used for the pi. Its baseline is 5 + 12.4 = 17.4, while the other font's texts in the same row
// stand at 5 + 11.1 = 16.1.
constexpr const char* SymbolAttributes =
    "font-family=\"DejaVu Sans, Symbol, serif\" font-size=\"13.33px\">";

TEST(FormulaSvgTest, WritesThePictureAsTextsAndLines) {
    PNode tree = ReadFormula("pi*x/2");
    std::string svg = FormulaSvg(tree);
    // The numerator's three characters take 24 pixels, the fraction 26, which is the bar from 5 to
    // 31. A margin of 5 on each side makes the width 36.
    const std::string expected[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ",
        " width=\"36\" height=\"38\" viewBox=\"0 0 36 38\"",
        "<rect width=\"36\" height=\"38\" fill=\"white\"/>\n",
        "<line x1=\"5\" y1=\"19\" x2=\"31\" y2=\"19\" stroke=\"black\"/>\n",
        std::string("<text x=\"7\" y=\"17.4\" ") + SymbolAttributes + "\u03C0</text>\n",
        std::string("<text x=\"15\" y=\"16.1\" ") + TextAttributes + "\u00B7</text>\n",
        std::string("<text x=\"23\" y=\"16.1\" ") + TextAttributes + "x</text>\n",
        std::string("<text x=\"15\" y=\"30.1\" ") + TextAttributes + "2</text>\n",
    };
    std::size_t from = 0;
    for (const std::string& part : expected) {
        std::size_t at = svg.find(part, from);
        EXPECT_NE(at, std::string::npos) << part << "\nin\n" << svg;
        // Each search starts after the part found before, so the order counts too. A missing part
        // leaves the start where it was, and the later ones are still looked for.
        if (at != std::string::npos) from = at + part.size();
    }
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    EXPECT_EQ(svg.find("dominant-baseline"), std::string::npos);
    FreeTree(tree);
}

TEST(FormulaSvgTest, EscapesMarkupAndWritesTheApproximationSign) {
    // The name holds both < and &, so an ampersand escaped after the < would show up as &amp;lt;
    // and fail.
    PNode tree = JoinNodes(NewName("a<&"), nkApprox, NewInteger(-2));
    std::string svg = FormulaSvg(tree);
    EXPECT_NE(svg.find(">a&lt;&amp;</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find(">\u2248</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find(">(-2)</text>"), std::string::npos) << svg;
    FreeTree(tree);
}

TEST(FormulaSvgTest, RefusesNoFormulaAndAPictureTooWide) {
    EXPECT_EQ(FormulaSvg(nullptr), "");
    PNode sum = NewName("x");
    // The first x and 1400 more make 1401 * 8 + 1400 * 16 = 33608 pixels, beyond the 32767 of a
    // signed 16-bit number.
    for (int i = 0; i < 1400; ++i)
        sum = JoinNodes(sum, nkPlus, NewName("x"));
    EXPECT_TRUE(FormulaSvg(sum).empty()) << "1401 terms take 33,608 pixels";
    FreeTree(sum);
}

} // namespace
} // namespace vorn
