// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/textbook_box.h"

#include <algorithm>

namespace vorn {

// Makes boxes from glyph metrics, joins them into larger ones and derives the styles of nested
// parts. Joining goes through PlaceBox, which copies a part's glyphs and rules, shifted, into the
// flat lists of the box; AppendBox is the same at the current right end. Y grows downwards while
// ascents and raises count upwards, hence the sign changes. Em stays unscaled through all style
// changes, and the size follows from Level alone.
double TMathStyle::size() const {
    if (Level >= 3) return Em * font().Constants().ScriptScriptScale;
    if (Level == 2) return Em * font().Constants().ScriptScale;
    return Em;
}

TMathStyle TMathStyle::superscript() const {
    return {Level <= 1 ? 2 : 3, Cramped, Em, Font};
}

TMathStyle TMathStyle::numerator() const {
    // A fraction in display style keeps full-size parts (level 1); one nested in it drops to
    // script size (level 2).
    return {std::min(Level + 1, 3), Cramped, Em, Font};
}

TMathStyle TMathStyle::denominator() const {
    return {std::min(Level + 1, 3), true, Em, Font};
}

TMathStyle TMathStyle::cramped() const {
    return {Level, true, Em, Font};
}

TTextbookBox GlyphNumberBox(const TMathFont& font, std::uint32_t glyph, double size) {
    const TGlyphBox g = font.GlyphBox(glyph);
    TTextbookBox box;
    box.Width = g.Advance * size;
    box.Ascent = std::max(0.0, g.Top * size);
    // Ink wholly above the baseline has a positive Bottom, so its depth is held at 0.
    box.Descent = std::max(0.0, -g.Bottom * size);
    box.Italic = g.Italic * size;
    box.Glyphs.push_back({glyph, size, 0, 0});
    return box;
}

TTextbookBox GlyphBox(const TMathFont& font, char32_t c, double size) {
    std::uint32_t glyph = font.Glyph(c);
    if (glyph == 0) glyph = font.Glyph(U'?');
    return GlyphNumberBox(font, glyph, size);
}

TTextbookBox TextBox(const TMathFont& font, std::u32string_view text, double size) {
    TTextbookBox box;
    for (char32_t c : text)
        AppendBox(box, c == U' ' ? SpaceBox(font.GlyphBox(font.Glyph(c)).Advance * size)
                                 : GlyphBox(font, c, size));
    return box;
}

TTextbookBox SpaceBox(double width) {
    TTextbookBox box;
    box.Width = width;
    return box;
}

void PlaceBox(TTextbookBox& box, const TTextbookBox& part, double x, double raise) {
    box.Compound = box.Compound || part.Compound;
    for (TTextbookGlyph g : part.Glyphs) {
        g.X += x;
        g.Y -= raise;
        box.Glyphs.push_back(g);
    }
    for (TTextbookRule r : part.Rules) {
        r.X += x;
        r.Y -= raise;
        box.Rules.push_back(r);
    }
    box.Width = std::max(box.Width, x + part.Width);
    box.Ascent = std::max(box.Ascent, part.Ascent + raise);
    box.Descent = std::max(box.Descent, part.Descent - raise);
    // The last part placed decides the correction, so stacking code resets it afterwards.
    box.Italic = part.Italic;
}

void AppendBox(TTextbookBox& box, const TTextbookBox& part) {
    PlaceBox(box, part, box.Width, 0);
}

void AddRule(TTextbookBox& box, double x, double top, double width, double height) {
    box.Rules.push_back({x, -top, width, height});
    box.Compound = true;
    box.Width = std::max(box.Width, x + width);
    box.Ascent = std::max(box.Ascent, top);
    // A bar wholly above the baseline gives a negative value here and leaves Descent as it was.
    box.Descent = std::max(box.Descent, height - top);
}

} // namespace vorn
