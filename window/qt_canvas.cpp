// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/qt_canvas.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "display/formula_picture.h"
#include "display/layout_node.h"
#include "tree/ansi.h"

namespace vorn {

namespace {

// 96 dots per inch, the screen the picture's metrics are taken from.
constexpr double DotsPerMeter = 3779.5275;
// The fixed metrics of a character at 100 %.
constexpr int FixedCharWidth = 8;
constexpr int FixedTextHeight = 16;
// The room the layout keeps under a text's cell: HalfCharHeight is half the
// text height less 2.
constexpr int CellSlack = 4;

QFont pictureFont(const char* family, int zoom) {
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(10.0 * zoom / MinZoom);
    font.setHintingPreference(QFont::PreferFullHinting);
    if (zoom == MinZoom) font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QImage whiteImage(int width, int height, qreal ratio) {
    QImage image(static_cast<int>(std::ceil(width * ratio)),
                 static_cast<int>(std::ceil(height * ratio)), QImage::Format_RGB32);
    // The fonts are measured at 96 dpi; the density is the pixel ratio's.
    image.setDotsPerMeterX(static_cast<int>(std::lround(DotsPerMeter)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(DotsPerMeter)));
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

// The pen's width: one pixel at 100 %, about the zoom's factor above it.
int penWidth(int zoom) {
    return std::max(1, static_cast<int>(std::lround(zoom / double(MinZoom))));
}

} // namespace

TQtCanvas::TQtCanvas(QPaintDevice& device, int zoom)
    : device_(device), zoom_(std::clamp(zoom, MinZoom, MaxZoom)),
      textFont_(pictureFont("Liberation Mono", zoom_)),
      symbolFont_(pictureFont("DejaVu Sans", zoom_)) {}

void TQtCanvas::SetPainter(QPainter* painter) {
    painter_ = painter;
    if (!painter_) return;
    painter_->setRenderHint(QPainter::Antialiasing, !fixedMetrics());
    painter_->setRenderHint(QPainter::TextAntialiasing, !fixedMetrics());
    if (fixedMetrics())
        painter_->setPen(QPen(Qt::black, 1));
    else
        painter_->setPen(QPen(Qt::black, penWidth(zoom_), Qt::SolidLine, Qt::FlatCap));
    painter_->setBackground(Qt::white);
    painter_->setFont(font());
}

// The Windows-1252 bytes of a text as characters of the current font.
QString TQtCanvas::shown(std::string_view text) const {
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        if (symbol_ && c == 'p')
            out += QChar(0x03C0);
        else if (symbol_ && c == 187)
            out += QChar(0x2248);
        else
            out += QChar(static_cast<char16_t>(AnsiToCodePoint(c)));
    }
    return out;
}

int TQtCanvas::TextWidth(std::string_view text) {
    if (fixedMetrics()) return FixedCharWidth * static_cast<int>(text.size());
    return QFontMetrics(font(), &device_).horizontalAdvance(shown(text));
}

int TQtCanvas::TextHeight(std::string_view text) {
    if (text.empty()) return 0;
    if (fixedMetrics()) return FixedTextHeight;
    const QFontMetrics metrics(font(), &device_);
    return metrics.ascent() + metrics.descent() + CellSlack;
}

// The baseline lies the font's ascent below the top of the cell: at 100 % the
// letters then start a row below a fraction bar over them and the descenders
// end just above a bar under them.
void TQtCanvas::TextOut(int x, int y, std::string_view text) {
    if (!painter_) return;
    const int ascent = QFontMetrics(font(), &device_).ascent();
    painter_->drawText(QPoint(x, y + ascent), shown(text));
}

void TQtCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

// The end point is left out, as on the device contexts the picture was made
// for: at 100 % the line stops one step short of it along its longer side; a
// wider pen has flat ends at the two points and covers the pixels below a
// line that runs rather across, right of one that runs rather down.
void TQtCanvas::LineTo(int x, int y) {
    const int dx = x - penX_;
    const int dy = y - penY_;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (painter_ && steps > 0 && fixedMetrics()) {
        const double t = static_cast<double>(steps - 1) / steps;
        const QPoint last(penX_ + static_cast<int>(std::lround(dx * t)),
                          penY_ + static_cast<int>(std::lround(dy * t)));
        painter_->drawLine(QPoint(penX_, penY_), last);
    } else if (painter_ && steps > 0) {
        const double half = penWidth(zoom_) / 2.0;
        const QPointF shift = std::abs(dx) >= std::abs(dy) ? QPointF(0, half) : QPointF(half, 0);
        painter_->drawLine(QPointF(penX_, penY_) + shift, QPointF(x, y) + shift);
    }
    MoveTo(x, y);
}

void TQtCanvas::SetFontName(std::string_view name) {
    symbol_ = name == SymbolFontName;
    if (painter_) painter_->setFont(font());
}

std::string_view TQtCanvas::FontName() const {
    return symbol_ ? SymbolFontName : CanvasFontName;
}

// One solid, copying pen is all the picture uses, which is the painter's own.
void TQtCanvas::SetPenStyle(TPenStyle) {}
void TQtCanvas::SetPenMode(TPenMode) {}

void TQtCanvas::SetBackgroundMode(TBackgroundMode mode) {
    if (painter_)
        painter_->setBackgroundMode(mode == bmOpaque ? Qt::OpaqueMode : Qt::TransparentMode);
}

namespace {

// The margin grows with the zoom, as the font does.
int extraMargin(int zoom) {
    return PictureMargin * (std::clamp(zoom, MinZoom, MaxZoom) - MinZoom) / MinZoom;
}

} // namespace

QSize LayFormulaPicture(PNode root, int zoom) {
    QImage scratch = whiteImage(1, 1, 1.0);
    TQtCanvas measure(scratch, zoom);
    TPictureSize size;
    if (!LayoutPicture(measure, root, size)) return {};
    const int extra = extraMargin(zoom);
    return {size.Width + 2 * extra, size.Height + 2 * extra};
}

void PaintFormulaPicture(QPainter& painter, PNode root, int zoom) {
    // The texts are measured as the layout measured them, on a 96 dpi image,
    // whatever the painter paints on.
    QImage scratch = whiteImage(1, 1, 1.0);
    TQtCanvas canvas(scratch, zoom);
    MeasureHalfChar(canvas);
    painter.save();
    const int extra = extraMargin(zoom);
    painter.translate(extra, extra);
    canvas.SetPainter(&painter);
    DrawPicture(canvas, root);
    painter.restore();
}

QImage FormulaPicture(PNode root, qreal devicePixelRatio, int zoom) {
    const QSize size = LayFormulaPicture(root, zoom);
    if (size.isEmpty() || std::ceil(size.width() * devicePixelRatio) > MaxPictureSide ||
        std::ceil(size.height() * devicePixelRatio) > MaxPictureSide)
        return {};
    QImage image = whiteImage(size.width(), size.height(), devicePixelRatio);
    {
        QPainter painter(&image);
        PaintFormulaPicture(painter, root, zoom);
    }
    QImage shown = zoom <= MinZoom ? image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither)
                                   : image.convertToFormat(QImage::Format_Grayscale8);
    shown.setDevicePixelRatio(devicePixelRatio);
    // Tagged with its real resolution, so that it pastes at the size shown.
    const int dots = static_cast<int>(std::lround(DotsPerMeter * devicePixelRatio));
    shown.setDotsPerMeterX(dots);
    shown.setDotsPerMeterY(dots);
    return shown;
}

} // namespace vorn
