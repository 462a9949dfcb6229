// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/svg_export.h"

#include <charconv>

#include "display/formula_picture.h"
#include "display/recording_canvas.h"
#include "tree/ansi.h"

namespace vorn {

namespace {

constexpr std::string_view TextFont = "Liberation Mono, Courier New, monospace";
constexpr std::string_view SymbolFont = "DejaVu Sans, Symbol, serif";
// A text is placed on its alphabetic baseline, which every renderer knows:
// the top of its cell plus the font's ascent at 13.33 px, in tenths of a
// pixel (Liberation Mono 0.8325 em, DejaVu Sans 0.928 em).
constexpr int TextAscentTenths = 111;
constexpr int SymbolAscentTenths = 124;

void appendInt(std::string& out, int value) {
    char digits[16];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void appendAttribute(std::string& out, std::string_view name, int value) {
    out += ' ';
    out += name;
    out += "=\"";
    appendInt(out, value);
    out += '"';
}

// One byte of text as UTF-8, XML-escaped; the Symbol font's p and byte 187
// are the letter pi and the sign of approximation.
void appendChar(std::string& out, unsigned char c, bool symbol) {
    if (symbol && c == 'p') return void(out += "\u03C0");
    if (symbol && c == 187) return void(out += "\u2248");
    switch (c) {
    case '&':
        out += "&amp;";
        return;
    case '<':
        out += "&lt;";
        return;
    case '>':
        out += "&gt;";
        return;
    case '"':
        out += "&quot;";
        return;
    default:
        break;
    }
    if (c < 0x20) return void(out += '?'); // not allowed in XML text
    char byte = static_cast<char>(c);
    out += AnsiToUtf8(std::string_view(&byte, 1));
}

// A length in tenths of a pixel, as "12.4".
void appendTenths(std::string& out, int tenths) {
    appendInt(out, tenths / 10);
    out += '.';
    appendInt(out, tenths % 10);
}

void appendText(std::string& out, const TRecordingCanvas& canvas, const TCanvasRecord& r) {
    out += "<text";
    appendAttribute(out, "x", r.X);
    out += " y=\"";
    appendTenths(out, r.Y * 10 + (r.Symbol ? SymbolAscentTenths : TextAscentTenths));
    out += "\" font-family=\"";
    out += r.Symbol ? SymbolFont : TextFont;
    out += "\" font-size=\"13.33px\">";
    for (char c : canvas.TextOf(r))
        appendChar(out, static_cast<unsigned char>(c), r.Symbol);
    out += "</text>\n";
}

void appendLine(std::string& out, const TCanvasRecord& r) {
    out += "<line";
    appendAttribute(out, "x1", r.FromX);
    appendAttribute(out, "y1", r.FromY);
    appendAttribute(out, "x2", r.X);
    appendAttribute(out, "y2", r.Y);
    out += " stroke=\"black\"/>\n";
}

void appendHeader(std::string& out, const TPictureSize& size, int zoom) {
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
    appendAttribute(out, "width", size.Width * zoom / 100);
    appendAttribute(out, "height", size.Height * zoom / 100);
    out += " viewBox=\"0 0 ";
    appendInt(out, size.Width);
    out += ' ';
    appendInt(out, size.Height);
    out += "\" xml:space=\"preserve\">\n<rect";
    appendAttribute(out, "width", size.Width);
    appendAttribute(out, "height", size.Height);
    out += " fill=\"white\"/>\n";
}

} // namespace

std::string FormulaSvg(PNode root, int zoom) {
    TRecordingCanvas canvas;
    TPictureSize size;
    if (!LayoutPicture(canvas, root, size)) return {};
    DrawPicture(canvas, root);
    std::string out;
    out.reserve(256 + canvas.Records().size() * 64);
    appendHeader(out, size, zoom);
    for (const TCanvasRecord& r : canvas.Records()) {
        if (r.Op == TCanvasOp::Text) appendText(out, canvas, r);
        if (r.Op == TCanvasOp::LineTo) appendLine(out, r);
    }
    out += "</svg>\n";
    return out;
}

} // namespace vorn
