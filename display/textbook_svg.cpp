// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>

#include "display/math_font.h"
#include "display/textbook_picture.h"

namespace vorn {

namespace {

// A coordinate with two decimals, as short as it goes: 12.5, 3, -0.25.
void appendNumber(std::string& out, double v) {
    // The two decimals put a point before the zeros to strip, so 100 goes through "100.00" and
    // "100." to "100" and keeps its own zeros.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    std::string s = text;
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    // A tiny negative such as −0.004 prints as "-0.00" and is stripped down to "-0".
    if (s == "-0") s = "0";
    out += s;
}

void appendPoint(std::string& out, double x, double y) {
    appendNumber(out, x);
    out += ' ';
    appendNumber(out, y);
}

// The glyph's outline as the d of a path, at its place in the picture: each
// command's letter, then its control points and its end point.
void appendOutline(std::string& out, const TMathFont& font, const TTextbookGlyph& g) {
    // Indexed by TPathCommand::TKind, so the letters must stay in the order of that enum.
    constexpr char Letters[] = {'M', 'L', 'Q', 'C', 'Z'};
    for (const TPathCommand& c : font.GlyphOutline(g.Glyph, g.Size)) {
        out += Letters[c.Kind];
        if (c.Kind == TPathCommand::Close) continue;
        // A move or a line has only its end point; X1 to Y2 are not read for them.
        const int controls = c.Kind == TPathCommand::Cubic  ? 2
                             : c.Kind == TPathCommand::Quad ? 1
                                                            : 0;
        const double points[][2] = {{c.X1, c.Y1}, {c.X2, c.Y2}};
        for (int k = 0; k < controls; ++k) {
            // The outline is relative to the glyph's origin, so adding (g.X, g.Y) puts it in its
            // place.
            appendPoint(out, g.X + points[k][0], g.Y + points[k][1]);
            out += ' ';
        }
        appendPoint(out, g.X + c.X, g.Y + c.Y);
    }
}

} // namespace

std::string TextbookSvg(const TTextbookPicture& picture) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"";
    appendNumber(out, picture.Width);
    out += "\" height=\"";
    appendNumber(out, picture.Height);
    // The viewBox repeats the width and height, so one unit of a path is one pixel of the picture.
    out += "\" viewBox=\"0 0 ";
    appendPoint(out, picture.Width, picture.Height);
    out += "\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n<g fill=\"black\">\n";
    for (const TTextbookGlyph& g : picture.Glyphs) {
        std::string d;
        // An empty picture has a null Font, but no glyph either, so the pointer is followed only
        // when it is set.
        appendOutline(d, *picture.Font, g);
        // A glyph with nothing to draw, such as a space, leaves no element.
        if (!d.empty()) out += "<path d=\"" + d + "\"/>\n";
    }
    for (const TTextbookRule& r : picture.Rules) {
        out += "<rect x=\"";
        appendNumber(out, r.X);
        out += "\" y=\"";
        appendNumber(out, r.Y);
        out += "\" width=\"";
        appendNumber(out, r.Width);
        out += "\" height=\"";
        appendNumber(out, r.Height);
        out += "\"/>\n";
    }
    return out + "</g>\n</svg>\n";
}

} // namespace vorn
