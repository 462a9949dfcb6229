// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing surface that layout and drawing work on: string metrics in the
// current font, text output, pen lines and the few drawing states they set.
// Texts are Windows-1252 bytes, as the tree holds them.
#include <cstdint>
#include <string_view>

namespace vorn {

enum TPenStyle { psSolid };
enum TPenMode { pmCopy };
// How text output treats the cell behind the glyphs.
enum TBackgroundMode { bmTransparent, bmOpaque };

// The two font names the formula picture uses.
inline constexpr std::string_view CanvasFontName = "Courier New";
inline constexpr std::string_view SymbolFontName = "Symbol";

class TCanvas {
  public:
    virtual ~TCanvas() = default;

    // Width and height in pixels of a string in the current font.
    virtual int TextWidth(std::string_view text) = 0;
    virtual int TextHeight(std::string_view text) = 0;
    // Outputs text with its top-left corner at (x, y).
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // A line from the pen position to (x, y), that end point not painted; the
    // pen stays at (x, y).
    virtual void LineTo(int x, int y) = 0;
    virtual void SetFontName(std::string_view name) = 0;
    virtual std::string_view FontName() const = 0;
    virtual void SetPenStyle(TPenStyle style) = 0;
    virtual void SetPenMode(TPenMode mode) = 0;
    virtual void SetBackgroundMode(TBackgroundMode mode) = 0;

    // The units of the picture being made, from "X" in the canvas font (set
    // by MeasureHalfChar): half a character cell's width, and half the height
    // of a one-line box. The drawing uses those of the layout before it.
    std::int16_t HalfCharWidth = 0;
    std::int16_t HalfCharHeight = 0;
    // Set by LayoutNode when a measure did not fit the 16-bit layout fields.
    bool layoutOverflowed = false;
};

} // namespace vorn
