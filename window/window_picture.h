// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures the window shows, copies and saves, in either writing: the
// design's picture (Courier, monochrome at 100 %) or, with the écriture
// usuelle, the textbook picture (the math font, antialiased, long formulas
// broken within the width of the picture's area).
#include <QByteArray>
#include <QImage>
#include <QMimeData>
#include <QtGlobal>
#include <string>

#include "display/math_font.h"
#include "display/usual_notation.h"
#include "tree/node.h"
#include "window/qt_canvas.h"

namespace vorn {

struct TPictureStyle {
    bool Textbook = false;           // the écriture usuelle
    const TMathFont* Font = nullptr; // its font; without one its picture is empty
    int Zoom = MinZoom;              // percent
    qreal DevicePixelRatio = 1.0;
    int MaxWidth = 0;             // logical pixels where a textbook line breaks; 0: one line
    bool CopyTransparent = false; // the background of a copied textbook picture
};

// The writing of the LaTeX and MathML copies: the usual one with the
// textbook picture.
inline TWriting WritingOf(const TPictureStyle& style) {
    return style.Textbook ? TWriting::Usual : TWriting::Design;
}

// The text of a value (a real's text, "0.83333333", "1.5E+20"): as it
// stands, or in the usual writing ("0,83333333", "1,5·10²⁰").
QString ValueText(const std::string& real, bool usual);

// The resolution of a copied textbook picture, in dots per inch.
inline constexpr int CopiedDotsPerInch = 300;

// The picture of root as the window shows it, tagged with its resolution
// (96 dots per inch times the ratio); null when root is nil, the textbook
// font is missing or the picture would be too large.
QImage ScreenPicture(PNode root, const TPictureStyle& style);

// What "Copier l'image" puts on the clipboard: the formula's text beside the
// picture shown; with the écriture usuelle, the textbook picture at 300 dots
// per inch (its size on paper that of the screen at 96; less when that
// would pass the limits of an image) on a white or transparent background,
// and beside it the same picture as SVG (image/svg+xml). Nil when there is
// no picture.
QMimeData* CopiedPicture(PNode root, const TPictureStyle& style, const std::string& text);

// The picture as an SVG document: the design's drawing at the zoom, or the
// textbook picture with its glyphs as paths (no font needed); empty when
// there is none.
QByteArray PictureSvg(PNode root, const TPictureStyle& style);

// The picture as a one-page vector PDF document of its size on the screen;
// empty when there is none.
QByteArray PicturePdf(PNode root, const TPictureStyle& style);

} // namespace vorn
