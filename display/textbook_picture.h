// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The textbook picture: a formula set as a textbook sets it, with an OpenType
// math font (smaller exponents, the font's fraction bars, stretchy fences and
// radicals, long formulas broken into lines), in the usual writing. The
// layout gives glyphs and rules in pixels; the renderers (SVG here, PNG and
// PDF through Qt) only paint them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tree/node.h"

namespace vorn {

// A glyph of the math font. Size: 1 em in px; (X, Y): its origin on the
// baseline, px, y downwards.
struct TTextbookGlyph {
    std::uint32_t Glyph;
    double Size;
    double X;
    double Y;
};
// A filled rectangle (fraction bar, radical overline), px.
struct TTextbookRule {
    double X, Y, Width, Height;
};
class TMathFont;

// The picture in device pixels (logical pixels × DevicePixelRatio); Baseline
// is the first line's. Font is the one its glyphs are numbered in, which the
// renderers draw them from.
struct TTextbookPicture {
    double Width = 0, Height = 0, Baseline = 0;
    const TMathFont* Font = nullptr;
    std::vector<TTextbookGlyph> Glyphs;
    std::vector<TTextbookRule> Rules;
};
// Zoom 1: 1 em is TextbookEmSize logical pixels. MaxWidth, in logical pixels,
// is where a long formula breaks; 0 keeps it on one line.
struct TTextbookStyle {
    double Zoom = 1.0;
    double DevicePixelRatio = 1.0;
    double MaxWidth = 0;
};

// The font size at zoom 1, in logical pixels.
inline constexpr double TextbookEmSize = 20.0;

inline constexpr std::string_view TextbookFontMissingMessage =
    "police mathématique introuvable : installez fonts-texgyre-math";

// The picture of tree as the window shows it (a formula, or the tree of
// "formula = result ≈ value"), in the usual writing, set in font
// (display/math_font.h). Empty (no glyph, size 0) when tree is nil or the font
// is not loaded.
TTextbookPicture LayTextbookPicture(const TMathFont& font, const TNode* tree,
                                    const TTextbookStyle& style);

// A step of a glyph's outline: control points then end point.
struct TPathCommand {
    enum TKind { Move, Line, Quad, Cubic, Close } Kind;
    double X1, Y1, X2, Y2, X, Y;
};

// The picture as an SVG document: a white background, each glyph a path and
// each rule a rectangle, so that no font is needed to view it.
std::string TextbookSvg(const TTextbookPicture& picture);

} // namespace vorn
