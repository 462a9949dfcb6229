// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A canvas that paints nothing and records every operation, with the metrics
// of the picture's font on a 96 dpi screen: every character 8 pixels wide,
// every non-empty text 16 pixels high. Used by the tests, the SVG export and
// the benchmarks; Clear keeps the buffers, so a reused canvas does not allocate.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "display/canvas.h"

namespace vorn {

enum class TCanvasOp : std::uint8_t {
    Text,       // X, Y: top-left corner; Symbol: drawn in the Symbol font
    MoveTo,     // X, Y
    LineTo,     // FromX, FromY (the pen) to X, Y
    Font,       // the font name set
    PenStyle,   // Mode: a TPenStyle
    PenMode,    // Mode: a TPenMode
    Background, // Mode: a TBackgroundMode
};

struct TCanvasRecord {
    TCanvasOp Op;
    bool Symbol = false;
    std::uint8_t Mode = 0;
    int X = 0, Y = 0;
    int FromX = 0, FromY = 0;
    std::uint32_t TextStart = 0; // the text (Text, Font) in the canvas's buffer
    std::uint32_t TextLength = 0;
};

class TRecordingCanvas : public TCanvas {
  public:
    static constexpr int CharWidth = 8;
    static constexpr int LineHeight = 16;

    TRecordingCanvas();

    int TextWidth(std::string_view text) override;
    int TextHeight(std::string_view text) override;
    void TextOut(int x, int y, std::string_view text) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetFontName(std::string_view name) override;
    std::string_view FontName() const override { return font_; }
    void SetPenStyle(TPenStyle style) override;
    void SetPenMode(TPenMode mode) override;
    void SetBackgroundMode(TBackgroundMode mode) override;

    // Forgets the records and puts the canvas back in its first state
    // ("Courier New", pen at (0, 0)).
    void Clear();
    const std::vector<TCanvasRecord>& Records() const { return records_; }
    // The text of a Text or Font record (Windows-1252 bytes).
    std::string_view TextOf(const TCanvasRecord& record) const;

  private:
    void addText(TCanvasRecord& record, std::string_view text);

    std::vector<TCanvasRecord> records_;
    std::string texts_;
    std::string font_;
    int penX_ = 0, penY_ = 0;
};

} // namespace vorn
