// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/textbook_fences.h"

#include <algorithm>

namespace vorn {

namespace {

// TeX's \delimiterfactor and \delimitershortfall: a fence covers at least
// 90.1 % of its content, and comes short of it by at most half an em.
constexpr double DelimiterFactor = 0.901;
constexpr double DelimiterShortfall = 0.5;

// The number of glyphs of an assembly with each extender repeated n times.
int partCount(const std::vector<TGlyphPart>& parts, int n) {
    int count = 0;
    for (const TGlyphPart& p : parts)
        count += p.Extender ? n : 1;
    return count;
}

double fullLength(const std::vector<TGlyphPart>& parts, int n) {
    double length = 0;
    for (const TGlyphPart& p : parts)
        length += p.FullAdvance * (p.Extender ? n : 1);
    return length;
}

// The overlap that brings the assembly to height: at least the font's
// least overlap, at most what the connectors allow.
double overlapFor(const std::vector<TGlyphPart>& parts, int n, double height, double least) {
    const int joints = partCount(parts, n) - 1;
    if (joints <= 0) return least;
    double most = 1e9;
    for (const TGlyphPart& p : parts)
        most = std::min({most, p.StartConnector, p.EndConnector});
    const double wanted = (fullLength(parts, n) - height) / joints;
    return std::clamp(wanted, least, std::max(least, most));
}

// The parts stacked from the bottom, each placed with its ink bottom where
// the one below ends less the overlap; the stack starts at the baseline.
TTextbookBox assembled(const TMathFont& font, const std::vector<TGlyphPart>& parts, double height,
                       double size) {
    const double least = font.MinConnectorOverlap();
    int n = 0;
    while (n < 100 && fullLength(parts, n) - least * (partCount(parts, n) - 1) < height)
        ++n;
    const double overlap = overlapFor(parts, n, height, least);
    TTextbookBox box;
    double y = 0;
    for (const TGlyphPart& p : parts) {
        for (int k = 0; k < (p.Extender ? n : 1); ++k) {
            const TGlyphBox ink = font.GlyphBox(p.Glyph);
            PlaceBox(box, GlyphNumberBox(font, p.Glyph, size), 0, y - ink.Bottom * size);
            y += (p.FullAdvance - overlap) * size;
        }
    }
    box.Compound = false;
    return box;
}

// Moves a box up by raise.
TTextbookBox raised(const TTextbookBox& box, double raise) {
    TTextbookBox out;
    PlaceBox(out, box, 0, raise);
    out.Ascent = box.Ascent + raise;
    out.Descent = box.Descent - raise;
    return out;
}

// A fence of a height centred on the axis.
TTextbookBox fence(char32_t c, double height, const TMathStyle& style) {
    TTextbookBox glyph = StretchedGlyph(style.font(), c, height, style.size());
    const double middle = (glyph.Ascent - glyph.Descent) / 2;
    return raised(glyph, style.font().Constants().AxisHeight * style.size() - middle);
}

} // namespace

TTextbookBox StretchedGlyph(const TMathFont& font, char32_t c, double height, double size) {
    const std::uint32_t base = font.Glyph(c);
    std::vector<TGlyphVariant> variants = font.VerticalVariants(base);
    for (const TGlyphVariant& v : variants)
        if (v.Advance * size >= height) return GlyphNumberBox(font, v.Glyph, size);
    const std::vector<TGlyphPart> parts = font.VerticalAssembly(base);
    if (!parts.empty()) return assembled(font, parts, height / size, size);
    return GlyphNumberBox(font, variants.empty() ? base : variants.back().Glyph, size);
}

TTextbookBox Fenced(const TTextbookBox& content, char32_t open, char32_t close,
                    const TMathStyle& style) {
    const double em = style.size();
    const double axis = style.font().Constants().AxisHeight * em;
    const double half = std::max(content.Ascent - axis, content.Descent + axis);
    const double height = std::max(2 * half * DelimiterFactor, 2 * half - DelimiterShortfall * em);
    TTextbookBox box;
    if (open != 0) AppendBox(box, fence(open, height, style));
    AppendBox(box, content);
    TTextbookBox last = close != 0 ? fence(close, height, style) : TTextbookBox();
    AppendBox(box, last);
    box.Italic = 0;
    // Plain fences are characters: an exponent sits on the last one as on a
    // letter; a grown one is a box that the exponent rises with.
    const std::uint32_t plain = style.font().Glyph(close);
    box.Compound = close == 0 || last.Glyphs.size() != 1 || last.Glyphs[0].Glyph != plain;
    return box;
}

TTextbookBox Radical(const TTextbookBox& content, const TMathStyle& style) {
    const TMathConstants& k = style.font().Constants();
    const double em = style.size();
    const double rule = k.RadicalRuleThickness * em;
    double gap = (style.Level == 0 ? k.RadicalDisplayVerticalGap : k.RadicalVerticalGap) * em;
    const double inner = content.Ascent + content.Descent + gap + rule;
    TTextbookBox sign = StretchedGlyph(style.font(), U'\u221A', inner, em);
    const double signHeight = sign.Ascent + sign.Descent;
    if (signHeight > inner) gap += (signHeight - inner) / 2;
    const double ruleTop = content.Ascent + gap + rule;
    TTextbookBox box;
    PlaceBox(box, sign, 0, ruleTop - sign.Ascent);
    const double start = sign.Width;
    AddRule(box, start, ruleTop, content.Width, rule);
    PlaceBox(box, content, start, 0);
    box.Ascent = std::max(box.Ascent, ruleTop + k.RadicalExtraAscender * em);
    box.Italic = 0;
    box.Compound = true;
    return box;
}

} // namespace vorn
