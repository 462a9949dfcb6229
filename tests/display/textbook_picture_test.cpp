// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/textbook_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "display/math_font.h"
#include "reader/reader.h"
#include "tree/node_store.h"

using namespace vorn;

namespace {

// The font of every picture of these tests, loaded once.
const TMathFont& font() {
    static const TMathFont loaded;
    return loaded;
}

// The ink of a glyph in the picture, px, y downwards.
struct TInk {
    double Left, Top, Right, Bottom;
};

TInk inkOf(const TTextbookGlyph& g) {
    const TGlyphBox box = font().GlyphBox(g.Glyph);
    return {g.X + box.Left * g.Size,
            g.Y - box.Top * g.Size,
            g.X + box.Right * g.Size,
            g.Y - box.Bottom * g.Size};
}

bool hasInk(const TTextbookGlyph& g) {
    const TInk ink = inkOf(g);
    return ink.Right > ink.Left && ink.Bottom > ink.Top;
}

// A glyph's box: its advance across, its ink down (slanted letters' ink
// leans over their neighbours' without touching them).
TInk boxOf(const TTextbookGlyph& g) {
    TInk box = inkOf(g);
    box.Left = g.X;
    box.Right = g.X + font().GlyphBox(g.Glyph).Advance * g.Size;
    return box;
}

// The ink of the glyphs in the column of glyph k: a fence built of parts.
TInk columnInk(const TTextbookPicture& p, std::size_t k) {
    TInk all = inkOf(p.Glyphs[k]);
    for (const TTextbookGlyph& g : p.Glyphs) {
        if (g.X != p.Glyphs[k].X) continue;
        const TInk ink = inkOf(g);
        all = {std::min(all.Left, ink.Left),
               std::min(all.Top, ink.Top),
               std::max(all.Right, ink.Right),
               std::max(all.Bottom, ink.Bottom)};
    }
    return all;
}

// The picture of a formula as read, at zoom 1.
class TextbookPicture : public testing::Test {
  protected:
    void SetUp() override {
        if (!font().Loaded()) GTEST_FAIL() << TextbookFontMissingMessage;
    }
    void TearDown() override {
        if (tree_ != nullptr) FreeTree(tree_);
    }
    const TTextbookPicture& lay(const std::string& formula, TTextbookStyle style = {}) {
        if (tree_ != nullptr) FreeTree(tree_);
        tree_ = ReadFormula(formula);
        EXPECT_NE(tree_, nullptr) << formula;
        picture_ = LayTextbookPicture(font(), tree_, style);
        return picture_;
    }

    // A tree that the commands build and the reader does not read.
    const TTextbookPicture& layBuilt(PNode tree) {
        if (tree_ != nullptr) FreeTree(tree_);
        tree_ = tree;
        picture_ = LayTextbookPicture(font(), tree_, {});
        return picture_;
    }

  private:
    PNode tree_ = nullptr;
    TTextbookPicture picture_;
};

// Whether a glyph is the character's, or one of its larger variants.
bool isGlyphOf(std::uint32_t glyph, char32_t c) {
    const std::uint32_t base = font().Glyph(c);
    if (glyph == base) return true;
    for (const TGlyphVariant& v : font().VerticalVariants(base))
        if (v.Glyph == glyph) return true;
    return false;
}

struct GlyphsCase {
    std::string formula;
    std::u32string glyphs; // the characters drawn, in order
    friend void PrintTo(const GlyphsCase& c, std::ostream* os) { *os << c.formula; }
};

class TextbookGlyphs : public TextbookPicture, public testing::WithParamInterface<GlyphsCase> {};

// The picture writes what the usual LaTeX writes: 2x, −b, 1,5, sin(π/6).
TEST_P(TextbookGlyphs, DrawTheUsualWriting) {
    const TTextbookPicture& p = lay(GetParam().formula);
    const std::u32string& expected = GetParam().glyphs;
    ASSERT_EQ(p.Glyphs.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_TRUE(isGlyphOf(p.Glyphs[k].Glyph, expected[k])) << "glyph " << k;
}

const GlyphsCase glyphsCases[] = {
    {"2*x", U"2\U0001D465"},
    {"2*3", U"2\u22C53"},
    {"x*2", U"\U0001D465\u22C52"},
    {"(-1)*b", U"\u2212\U0001D44F"},
    {"a+(-3)", U"\U0001D44E\u22123"},
    {"(-3)/4", U"\u221234"},
    {"1.5+x", U"1,5+\U0001D465"},
    {"sin(pi/6)", U"sin(\U0001D70B6)"},
    {"2*h", U"2\u210E"},
    {"acos(x)", U"arccos(\U0001D465)"},
    {"PGCD(12,18)", U"PGCD(12;18)"},
    {"abs(x)", U"|\U0001D465|"},
    {"a=b", U"\U0001D44E=\U0001D44F"},
};

INSTANTIATE_TEST_SUITE_P(Formulas, TextbookGlyphs, testing::ValuesIn(glyphsCases));

struct ScriptCase {
    std::string formula;
    int levels; // of the last glyph below the first: 1 script, 2 scriptscript
    friend void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.formula; }
};

class TextbookScripts : public TextbookPicture, public testing::WithParamInterface<ScriptCase> {};

// An exponent is smaller than its base by the font's script ratio, and its
// own exponent by the scriptscript ratio; it sits above the base's baseline.
TEST_P(TextbookScripts, ShrinkByTheFontsRatio) {
    const TTextbookPicture& p = lay(GetParam().formula);
    ASSERT_GE(p.Glyphs.size(), 2u);
    const TMathConstants& k = font().Constants();
    const double ratio = GetParam().levels == 1 ? k.ScriptScale : k.ScriptScriptScale;
    EXPECT_DOUBLE_EQ(p.Glyphs.back().Size, p.Glyphs.front().Size * ratio);
    EXPECT_LT(p.Glyphs.back().Y, p.Glyphs.front().Y);
}

const ScriptCase scriptCases[] = {
    {"x^2", 1},
    {"(a+b)^2", 1},
    {"x^(2^3)", 2},
    {"2^(1/2)", 2},
};

INSTANTIATE_TEST_SUITE_P(Formulas, TextbookScripts, testing::ValuesIn(scriptCases));

PNode joined(PNode left, TNodeKind kind, PNode right, const char* text = "") {
    PNode n = JoinNodes(left, kind, right);
    n->Text = text;
    return n;
}

// x² = 4 ⇔ x = −2 ou x = 2, a ≠ 0 as the solving command builds them;
// d/dx(x²) = 2x as the derivative command does.
PNode built(const std::string& name) {
    if (name == "built solutions") {
        PNode solutions = joined(ReadFormula("x=-2"), nkJoin, ReadFormula("x=2"), " ou ");
        PNode condition = joined(NewName("a"), nkNotEqual, NewInteger(0));
        return joined(
            ReadFormula("a*x^2=4"), nkEquivalent, joined(solutions, nkJoin, condition, ", si "));
    }
    PNode d = NewNode();
    d->Kind = nkDerivative;
    d->Text = "x";
    d->Child[0] = ReadFormula("x^2");
    d->Count = 1;
    return joined(d, nkEqual, ReadFormula("2*x"));
}

class TextbookInk : public TextbookPicture, public testing::WithParamInterface<std::string> {};

// Every glyph is inside the picture and no two glyph boxes overlap (the
// parts of one built-up fence share their column and join).
TEST_P(TextbookInk, StaysInsideThePictureWithoutOverlap) {
    const std::string& formula = GetParam();
    const TTextbookPicture& p = formula.rfind("built ", 0) == 0
                                    ? layBuilt(built(formula))
                                    : lay(formula, {1.0, 1.0, formula.size() > 40 ? 200.0 : 0});
    ASSERT_FALSE(p.Glyphs.empty());
    for (const TTextbookGlyph& g : p.Glyphs) {
        const TInk ink = inkOf(g);
        EXPECT_GE(ink.Left, 0);
        EXPECT_GE(ink.Top, 0);
        EXPECT_LE(ink.Right, p.Width);
        EXPECT_LE(ink.Bottom, p.Height);
    }
    for (std::size_t i = 0; i < p.Glyphs.size(); ++i) {
        for (std::size_t j = i + 1; j < p.Glyphs.size(); ++j) {
            if (!hasInk(p.Glyphs[i]) || !hasInk(p.Glyphs[j]) || p.Glyphs[i].X == p.Glyphs[j].X)
                continue;
            const TInk a = boxOf(p.Glyphs[i]), b = boxOf(p.Glyphs[j]);
            const double across = std::min(a.Right, b.Right) - std::max(a.Left, b.Left);
            const double down = std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top);
            EXPECT_FALSE(across > 0.5 && down > 0.5) << "glyphs " << i << " and " << j;
        }
    }
    for (const TTextbookRule& r : p.Rules) {
        EXPECT_GE(r.X, 0);
        EXPECT_GE(r.Y, 0);
        EXPECT_LE(r.X + r.Width, p.Width);
        EXPECT_LE(r.Y + r.Height, p.Height);
    }
}

const std::string inkCases[] = {
    "1/2+1/3=5/6",
    "(a+b)^2=a^2+2*a*b+b^2",
    "rac(rac(rac(3)+2)+1)",
    "((((x+1)/2+1)/3+1)/4)^2",
    "abs((x-1)/(x+1))",
    "sin(pi/6)+cos(x)^2",
    "PGCD(12,18)*max(1,2,3)",
    "built solutions",
    "built derivative",
    "s=a^2+2*a*b+b^2+(x+1)/(x+2)+rac(x+3)+x^(1/2)+abs(x-1)",
    "1.5*x~1.23456789E+20",
    "ERREUR+ab",
    "2^(1/2)+2^(x^2)",
};

INSTANTIATE_TEST_SUITE_P(Formulas, TextbookInk, testing::ValuesIn(inkCases));

// The radical's sign reaches below its content and its overline spans it
// above its ink.
TEST_F(TextbookPicture, RadicalCoversItsContent) {
    const TTextbookPicture& p = lay("rac((x+1)/2)");
    ASSERT_EQ(p.Rules.size(), 2u); // the overline, the fraction's bar
    const TTextbookRule& overline = p.Rules[0];
    const TInk sign = inkOf(p.Glyphs.front());
    for (std::size_t k = 1; k < p.Glyphs.size(); ++k) {
        const TInk ink = inkOf(p.Glyphs[k]);
        EXPECT_GT(ink.Top, overline.Y + overline.Height);
        EXPECT_GE(ink.Left, overline.X - 1); // an italic x leans out a little
        EXPECT_LE(ink.Right, overline.X + overline.Width);
        EXPECT_GE(sign.Bottom, ink.Bottom);
    }
    EXPECT_LE(sign.Top, overline.Y + 0.5);
}

// Radicals that start together stay apart: each overline higher than the
// one it holds, and each sign starting to the right of the one around it.
TEST_F(TextbookPicture, NestedRadicalsHaveDistinctOverlines) {
    const TTextbookPicture& p = lay("rac(rac(rac(3)+2)+1)");
    ASSERT_EQ(p.Rules.size(), 3u);
    std::vector<double> tops;
    for (const TTextbookRule& r : p.Rules)
        tops.push_back(r.Y);
    std::sort(tops.begin(), tops.end());
    for (std::size_t k = 1; k < tops.size(); ++k)
        EXPECT_GT(tops[k] - tops[k - 1], 1.0);
    EXPECT_LT(inkOf(p.Glyphs[0]).Left, inkOf(p.Glyphs[1]).Left);
    EXPECT_LT(inkOf(p.Glyphs[1]).Left, inkOf(p.Glyphs[2]).Left);
}

// The fraction bar has the font's thickness, on whole pixels, at every zoom.
TEST_F(TextbookPicture, FractionBarHasTheFontsThickness) {
    for (double zoom : {1.0, 4.0}) {
        const TTextbookPicture& p = lay("1/2", {zoom, 1.0, 0});
        ASSERT_EQ(p.Rules.size(), 1u);
        const double thickness = font().Constants().FractionRuleThickness * TextbookEmSize * zoom;
        EXPECT_NEAR(p.Rules[0].Height, std::max(thickness, 1.0), 0.5); // whole pixels
        EXPECT_EQ(p.Rules[0].Y, std::round(p.Rules[0].Y));
    }
}

// Parentheses around a tall content grow past the plain glyph.
TEST_F(TextbookPicture, ParenthesesStretchAroundTallContent) {
    const TTextbookPicture& low = lay("2*(x+1)");
    const TInk plain = columnInk(low, 1);
    const TTextbookPicture& high = lay("2*(((x+1)/(x+2)/(x+3))/(x+4))^2");
    const TInk tall = columnInk(high, 2); // after 2·
    EXPECT_GT(tall.Bottom - tall.Top, 2 * (plain.Bottom - plain.Top));
}

// A zoom and a device pixel ratio scale the whole picture.
TEST_F(TextbookPicture, ScalesWithZoomAndDevicePixelRatio) {
    const double width = lay("(a+b)^2").Width;
    EXPECT_NEAR(lay("(a+b)^2", {2.0, 1.5, 0}).Width, 3 * width, 1e-9);
}

// A long formula breaks after + or = within the width, and its lines
// after the first are indented.
TEST_F(TextbookPicture, BreaksALongFormulaWithinTheWidth) {
    std::string sum = "s=x";
    for (int k = 2; k <= 30; ++k)
        sum += "+x^" + std::to_string(k);
    const double oneLine = lay(sum).Height;
    const TTextbookPicture& p = lay(sum, {1.0, 2.0, 300});
    EXPECT_LE(p.Width, 600);
    EXPECT_GT(p.Height, 3 * oneLine * 2);
    double left = p.Width;
    for (const TTextbookGlyph& g : p.Glyphs) {
        EXPECT_LE(inkOf(g).Right, p.Width);
        if (g.Y > p.Baseline + 1) left = std::min(left, g.X);
    }
    EXPECT_GT(left, p.Glyphs.front().X + TextbookEmSize);
}

TEST_F(TextbookPicture, IsEmptyWithoutAFormula) {
    const TTextbookPicture p = LayTextbookPicture(font(), nullptr, {});
    EXPECT_EQ(p.Width, 0);
    EXPECT_TRUE(p.Glyphs.empty());
}

// The SVG draws each glyph as a path and each rule as a rectangle.
TEST_F(TextbookPicture, SvgDrawsGlyphsAsPaths) {
    const TTextbookPicture& p = lay("1/x");
    const std::string svg = TextbookSvg(p);
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    std::size_t paths = 0;
    for (std::size_t at = svg.find("<path d=\"M"); at != std::string::npos;
         at = svg.find("<path", at + 1))
        ++paths;
    EXPECT_EQ(paths, p.Glyphs.size());
    EXPECT_NE(svg.find("<rect x="), std::string::npos);
    EXPECT_EQ(svg.find("<text"), std::string::npos);
}

} // namespace
