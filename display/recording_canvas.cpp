// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/recording_canvas.h"

namespace vorn {

// Keeps every drawing call as one record, in call order, and answers text measures from a fixed
// cell size without recording them. Texts and font names share one buffer in which a record holds
// only a start and a length, so it has to be read through TextOf on the same canvas before Clear.
// The current font and pen position are tracked so that later records can carry them.
TRecordingCanvas::TRecordingCanvas() : font_(CanvasFontName) {}

int TRecordingCanvas::TextWidth(std::string_view text) {
    return static_cast<int>(text.size()) * CharWidth;
}

int TRecordingCanvas::TextHeight(std::string_view text) {
    return text.empty() ? 0 : LineHeight;
}

void TRecordingCanvas::addText(TCanvasRecord& record, std::string_view text) {
    // The start is taken before the append: with 5 bytes in the buffer, a 2-byte text is stored as
    // start 5, length 2.
    record.TextStart = static_cast<std::uint32_t>(texts_.size());
    record.TextLength = static_cast<std::uint32_t>(text.size());
    texts_.append(text);
}

void TRecordingCanvas::TextOut(int x, int y, std::string_view text) {
    TCanvasRecord record{TCanvasOp::Text};
    record.X = x;
    record.Y = y;
    // Fixed at drawing time, so a later font change does not alter this record.
    record.Symbol = font_ == SymbolFontName;
    addText(record, text);
    records_.push_back(record);
}

void TRecordingCanvas::MoveTo(int x, int y) {
    TCanvasRecord record{TCanvasOp::MoveTo};
    record.X = penX_ = x;
    record.Y = penY_ = y;
    records_.push_back(record);
}

void TRecordingCanvas::LineTo(int x, int y) {
    TCanvasRecord record{TCanvasOp::LineTo};
    // The old pen position has to be saved before the lines below move the pen to the end point.
    record.FromX = penX_;
    record.FromY = penY_;
    record.X = penX_ = x;
    record.Y = penY_ = y;
    records_.push_back(record);
}

void TRecordingCanvas::SetFontName(std::string_view name) {
    font_ = name;
    TCanvasRecord record{TCanvasOp::Font};
    addText(record, name);
    records_.push_back(record);
}

void TRecordingCanvas::SetPenStyle(TPenStyle style) {
    TCanvasRecord record{TCanvasOp::PenStyle};
    record.Mode = static_cast<std::uint8_t>(style);
    records_.push_back(record);
}

void TRecordingCanvas::SetPenMode(TPenMode mode) {
    TCanvasRecord record{TCanvasOp::PenMode};
    record.Mode = static_cast<std::uint8_t>(mode);
    records_.push_back(record);
}

void TRecordingCanvas::SetBackgroundMode(TBackgroundMode mode) {
    TCanvasRecord record{TCanvasOp::Background};
    record.Mode = static_cast<std::uint8_t>(mode);
    records_.push_back(record);
}

void TRecordingCanvas::Clear() {
    records_.clear();
    texts_.clear();
    font_ = CanvasFontName;
    penX_ = penY_ = 0;
}

std::string_view TRecordingCanvas::TextOf(const TCanvasRecord& record) const {
    return std::string_view(texts_).substr(record.TextStart, record.TextLength);
}

} // namespace vorn
