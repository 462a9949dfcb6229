// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The formula picture on Qt: a canvas that paints with QPainter on a QImage,
// black on white, and the picture the window shows at a zoom.
#include <QFont>
#include <QImage>
#include <QPainter>

#include "display/canvas.h"
#include "tree/node.h"

namespace vorn {

// The zooms of the picture, in percent.
inline constexpr int MinZoom = 100;
inline constexpr int MaxZoom = 400;

// "Courier New" is Liberation Mono at 10 points (times the zoom) on a 96 dpi
// image, fully hinted so that every character advances 8 pixels at 100 %;
// "Symbol" is DejaVu Sans, which has the letter pi (its "p") and the sign of
// approximation (its 187). At 100 % every text measures 8 pixels a character
// and 16 high, the metrics of the SVG, so that both pictures have one
// geometry; at larger zooms the texts measure what the font gives, with room
// for the font's whole ascent and descent.
class TQtCanvas final : public TCanvas {
  public:
    // Measures texts as they would be painted on device; paints nothing until
    // a painter is given.
    explicit TQtCanvas(QPaintDevice& device, int zoom = MinZoom);
    void SetPainter(QPainter* painter);

    int TextWidth(std::string_view text) override;
    int TextHeight(std::string_view text) override;
    void TextOut(int x, int y, std::string_view text) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetFontName(std::string_view name) override;
    std::string_view FontName() const override;
    void SetPenStyle(TPenStyle style) override;
    void SetPenMode(TPenMode mode) override;
    void SetBackgroundMode(TBackgroundMode mode) override;

  private:
    const QFont& font() const { return symbol_ ? symbolFont_ : textFont_; }
    bool fixedMetrics() const { return zoom_ == MinZoom; }
    QString shown(std::string_view text) const;

    QPaintDevice& device_;
    int zoom_;
    QPainter* painter_ = nullptr;
    QFont textFont_;
    QFont symbolFont_;
    bool symbol_ = false;
    int penX_ = 0, penY_ = 0;
};

// Lays out root at a zoom (the tree keeps the layout): the size of its
// picture in logical pixels, margins included; an empty size when root is
// nil or the layout overflows.
QSize LayFormulaPicture(PNode root, int zoom = MinZoom);
// Paints root, laid out at that zoom, on painter with its picture's top left
// corner at (0, 0), in black; the background is the painter's device's.
void PaintFormulaPicture(QPainter& painter, PNode root, int zoom = MinZoom);

// The picture of root at a zoom (percent, MinZoom to MaxZoom) and a device
// pixel ratio: (Width + 10) x (Ascent + Descent + 10) logical pixels, the
// formula at (5, 5). At 100 % it is black and white (QImage::Format_Mono),
// above it antialiased in grey levels. Tagged with its resolution: 96 dots per
// inch times the device pixel ratio. A null image when root is nil or the
// picture would be more than 32,767 pixels on a side.
QImage FormulaPicture(PNode root, qreal devicePixelRatio = 1.0, int zoom = MinZoom);

} // namespace vorn
