/*
 * Paints the formula picture through QPainter in plain black and white. FormulaPicture first lays
 * the formula out on a one-pixel canvas without a painter to learn its size, then draws it with a
 * second canvas on an image of that size. Both canvases use the same fonts and density, since
 * different text widths would make the drawing miss its measured size.
 */
#include "shell/qt_canvas.h"

#include <QFontMetrics>

#include <cmath>
#include <cstdlib>

#include "display/formula_picture.h"
#include "tree/ansi.h"

namespace vorn {

namespace {

// 96 dots per inch, the screen the picture's metrics are taken from.
constexpr int DotsPerMeter = 3780;

QFont pictureFont(const char* family) {
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(10);
    font.setHintingPreference(QFont::PreferFullHinting);
    // Smoothed edges would turn ragged when the picture is reduced to two colours.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Takes logical sizes and rounds the device pixels up, so nothing is cut off: 101 at ratio 1.5 is
// 151.5 and gives 152.
QImage whiteImage(int width, int height, qreal ratio) {
    QImage image(static_cast<int>(std::ceil(width * ratio)),
                 static_cast<int>(std::ceil(height * ratio)), QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    image.setDevicePixelRatio(ratio);
    // A new QImage has uninitialised pixels.
    image.fill(Qt::white);
    return image;
}

} // namespace

TQtCanvas::TQtCanvas(QPaintDevice& device)
    : device_(device), textFont_(pictureFont("Liberation Mono")),
      symbolFont_(pictureFont("DejaVu Sans")) {}

// A null painter puts the canvas back to measuring only. The current font is passed on because it
// may have been chosen before the painter came.
void TQtCanvas::SetPainter(QPainter* painter) {
    painter_ = painter;
    if (!painter_) return;
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, false);
    painter_->setPen(QPen(Qt::black, 1));
    painter_->setBackground(Qt::white);
    painter_->setFont(font());
}

// The Windows-1252 bytes of a text as characters of the current font.
QString TQtCanvas::shown(std::string_view text) const {
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (char byte : text) {
        // A plain char may be negative above 127 and would then never equal 187.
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
    // The device is passed so that widths follow the image's density, not the screen's.
    return QFontMetrics(font(), &device_).horizontalAdvance(shown(text));
}

int TQtCanvas::TextHeight(std::string_view text) {
    return text.empty() ? 0 : QFontMetrics(font(), &device_).height();
}

void TQtCanvas::TextOut(int x, int y, std::string_view text) {
    if (!painter_) return;
    // Callers give the top of the text, while drawText expects the baseline.
    const int ascent = QFontMetrics(font(), &device_).ascent();
    painter_->drawText(QPoint(x, y + ascent), shown(text));
}

void TQtCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

// The end point is left out, as on the device contexts the picture was made
// for: the line stops one step short of it along its longer side.
void TQtCanvas::LineTo(int x, int y) {
    const int dx = x - penX_;
    const int dy = y - penY_;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (painter_ && steps > 0) {
        // From x = 0 to 10 there are 10 steps, t is 0.9 and the last point painted is 9. A single
        // step paints just its starting point.
        const double t = static_cast<double>(steps - 1) / steps;
        const QPoint last(penX_ + static_cast<int>(std::lround(dx * t)),
                          penY_ + static_cast<int>(std::lround(dy * t)));
        painter_->drawLine(QPoint(penX_, penY_), last);
    }
    // The pen goes to the full end point, even when nothing is painted, so a following line starts
    // on the pixel left out here.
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

QImage FormulaPicture(PNode root, qreal devicePixelRatio) {
    QImage scratch = whiteImage(1, 1, devicePixelRatio);
    TQtCanvas measure(scratch);
    TPictureSize size;
    if (!LayoutPicture(measure, root, size)) return {};
    // Tested after scaling and before the image is allocated: a width of 20,000 at ratio 2 becomes
    // 40,000 and is refused.
    if (std::ceil(size.Width * devicePixelRatio) > MaxPictureSide ||
        std::ceil(size.Height * devicePixelRatio) > MaxPictureSide)
        return {};
    QImage image = whiteImage(size.Width, size.Height, devicePixelRatio);
    {
        // The inner block ends the painter before the image is converted.
        QPainter painter(&image);
        TQtCanvas canvas(image);
        canvas.SetPainter(&painter);
        DrawPicture(canvas, root);
    }
    // Thresholding sends each pixel to black or white without a dither pattern.
    QImage mono = image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    mono.setDevicePixelRatio(devicePixelRatio);
    return mono;
}

} // namespace vorn
