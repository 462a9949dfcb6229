// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The boxes of the textbook layout: glyphs and rules placed from a box's
// left end on its baseline (y downwards), its width and its height above
// (Ascent) and depth below (Descent) the baseline, in px.
#include <string_view>
#include <vector>

#include "display/math_font.h"
#include "display/textbook_picture.h"

namespace vorn {

struct TTextbookBox {
    double Width = 0, Ascent = 0, Descent = 0;
    double Italic = 0;     // the italics correction of a box that is one glyph
    bool Compound = false; // stacked, fenced or scripted, not a run of characters:
                           // an exponent then rises with its top
    std::vector<TTextbookGlyph> Glyphs;
    std::vector<TTextbookRule> Rules;
};

// The sizes of TeX's styles: display, text, script and scriptscript; a
// cramped style raises its exponents less. Font is the one the layout sets
// the formula in.
struct TMathStyle {
    int Level = 0;
    bool Cramped = false;
    double Em = TextbookEmSize; // the font size of display and text style
    const TMathFont* Font = nullptr;
    const TMathFont& font() const { return *Font; }
    double size() const; // the font size of this style
    double mu() const { return size() / 18; }
    bool script() const { return Level >= 2; }
    TMathStyle superscript() const;
    TMathStyle numerator() const;
    TMathStyle denominator() const;
    TMathStyle cramped() const;
};

// A box of one glyph of the font at a size; the font's "?" for a character
// it does not have.
TTextbookBox GlyphBox(const TMathFont& font, char32_t c, double size);
// The box of one glyph given by its number.
TTextbookBox GlyphNumberBox(const TMathFont& font, std::uint32_t glyph, double size);
// Characters one after the other.
TTextbookBox TextBox(const TMathFont& font, std::u32string_view text, double size);
// An empty box of a width.
TTextbookBox SpaceBox(double width);

// Puts part into box with its left end at x and its baseline raised by
// raise; the box grows to hold it (its width too).
void PlaceBox(TTextbookBox& box, const TTextbookBox& part, double x, double raise);
// Puts part at the right end of box, on its baseline.
void AppendBox(TTextbookBox& box, const TTextbookBox& part);
// Adds a rule (x, top above the baseline, width, height) to the box.
void AddRule(TTextbookBox& box, double x, double top, double width, double height);

} // namespace vorn
