// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The math font of the textbook picture and what its MATH table says, read
// once. Lengths are in em (1.0 is the font size), y upwards as in the font.
// The only place that knows HarfBuzz.
#include <cstdint>
#include <vector>

namespace vorn {

// The MATH table's constants that the layout uses, in em; the two script
// scales as fractions (0.7 for 70 %).
struct TMathConstants {
    double ScriptScale, ScriptScriptScale;
    double AxisHeight, DelimitedSubFormulaMinHeight;
    double FractionRuleThickness;
    double FractionNumeratorShiftUp, FractionNumeratorDisplayShiftUp;
    double FractionDenominatorShiftDown, FractionDenominatorDisplayShiftDown;
    double FractionNumeratorGapMin, FractionNumeratorDisplayGapMin;
    double FractionDenominatorGapMin, FractionDenominatorDisplayGapMin;
    double SuperscriptShiftUp, SuperscriptShiftUpCramped, SuperscriptBottomMin;
    double SuperscriptBaselineDropMax, SpaceAfterScript;
    double RadicalVerticalGap, RadicalDisplayVerticalGap, RadicalRuleThickness;
    double RadicalExtraAscender;
};

// A glyph's advance and ink box; Top above the baseline, Bottom below it is
// negative.
struct TGlyphBox {
    double Advance = 0, Left = 0, Right = 0, Top = 0, Bottom = 0;
    double Italic = 0; // the italics correction
};

// A larger form of a glyph and its height (or width).
struct TGlyphVariant {
    std::uint32_t Glyph;
    double Advance;
};

// A piece of a glyph built from parts, bottom to top.
struct TGlyphPart {
    std::uint32_t Glyph;
    double StartConnector, EndConnector, FullAdvance;
    bool Extender;
};

// Whether the font is loaded; the other functions are only called then.
bool MathFontLoaded();
const TMathConstants& MathConstants();
// The glyph of a character, 0 when the font has none.
std::uint32_t MathGlyph(char32_t c);
TGlyphBox MathGlyphBox(std::uint32_t glyph);
// The vertical variants of a glyph, from the glyph itself to the tallest.
std::vector<TGlyphVariant> MathVerticalVariants(std::uint32_t glyph);
// The vertical assembly of a glyph; empty when it has none.
std::vector<TGlyphPart> MathVerticalAssembly(std::uint32_t glyph);
// The least overlap between two parts of an assembly.
double MathMinConnectorOverlap();

} // namespace vorn
