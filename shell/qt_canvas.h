#pragma once
// The formula picture on Qt: a canvas that paints with QPainter on a QImage,
// black on white without antialiasing, and the picture the window shows.
#include <QFont>
#include <QImage>
#include <QPainter>

#include "display/canvas.h"
#include "tree/node.h"

namespace vorn {

// "Courier New" is Liberation Mono at 10 points on a 96 dpi image, fully
// hinted so that every character advances 8 pixels; "Symbol" is DejaVu Sans,
// which has the letter pi (its "p") and the sign of approximation (its 187).
class TQtCanvas final : public TCanvas {
  public:
    // Measures texts as they would be painted on device; paints nothing until
    // a painter is given.
    explicit TQtCanvas(QPaintDevice& device);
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
    QString shown(std::string_view text) const;

    QPaintDevice& device_;
    QPainter* painter_ = nullptr;
    QFont textFont_;
    QFont symbolFont_;
    bool symbol_ = false;
    int penX_ = 0, penY_ = 0;
};

// The picture of root: (Width + 10) x (Ascent + Descent + 10) logical pixels
// at the given device pixel ratio, the formula at (5, 5), in QImage::Format_Mono.
// A null image when root is nil or the picture would be more than 32,767
// pixels on a side.
QImage FormulaPicture(PNode root, qreal devicePixelRatio = 1.0);

} // namespace vorn
