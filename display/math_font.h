// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The math font of the textbook picture and what its MATH table says. Lengths are in em (1.0 is the
// font size), y upwards as in the font. The only place that knows HarfBuzz.
#include <cstdint>
#include <vector>

#include "display/textbook_picture.h"

// HarfBuzz's font and outline callbacks, known only to math_font.cpp.
struct hb_font_t;
struct hb_draw_funcs_t;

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

// The math font, loaded when made: VORN_MATH_FONT, else the first of
// Debian's math fonts found. The program makes one and passes it to the
// textbook layout, whose pictures keep it for their renderers. Its functions
// but Loaded are only called when it is loaded.
class TMathFont {
  public:
    TMathFont();
    ~TMathFont();
    TMathFont(const TMathFont&) = delete;
    TMathFont& operator=(const TMathFont&) = delete;

    // Whether a font with a MATH table was found.
    bool Loaded() const { return font_ != nullptr; }
    const TMathConstants& Constants() const { return constants_; }
    // The glyph of a character, 0 when the font has none.
    std::uint32_t Glyph(char32_t c) const;
    TGlyphBox GlyphBox(std::uint32_t glyph) const;
    // The vertical variants of a glyph, from the glyph itself to the tallest.
    std::vector<TGlyphVariant> VerticalVariants(std::uint32_t glyph) const;
    // The vertical assembly of a glyph; empty when it has none.
    std::vector<TGlyphPart> VerticalAssembly(std::uint32_t glyph) const;
    // The least overlap between two parts of an assembly.
    double MinConnectorOverlap() const;
    // The outline of a glyph at size px per em, in px, origin at the glyph's
    // origin, y downwards; empty when the font is not loaded.
    std::vector<TPathCommand> GlyphOutline(std::uint32_t glyph, double size) const;

  private:
    hb_font_t* font_ = nullptr;
    hb_draw_funcs_t* draw_ = nullptr;
    double perUnit_ = 0; // em per font unit
    TMathConstants constants_{};
};

} // namespace vorn
