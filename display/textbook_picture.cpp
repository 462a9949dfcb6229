// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/textbook_picture.h"

#include <algorithm>
#include <cmath>

#include "display/math_font.h"
#include "display/textbook_layout.h"
#include "display/usual_notation.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

// The white border around the formula, the indent of a continued line and
// the least white between two lines, in em.
constexpr double MarginEm = 0.3;
constexpr double IndentEm = 2.0;
constexpr double LineGapEm = 0.35;

// The items of each line: a line takes the pieces between two breaks while
// they fit in width, and one at least.
std::vector<TTextbookBox> brokenLines(const std::vector<TRowItem>& items, double width,
                                      double indent) {
    std::vector<TTextbookBox> lines(1);
    TTextbookBox piece;
    auto endPiece = [&] {
        const double room = lines.size() == 1 ? width : width - indent;
        TTextbookBox& line = lines.back();
        if (width > 0 && !line.Glyphs.empty() && line.Width + piece.Width > room)
            lines.emplace_back();
        AppendBox(lines.back(), piece);
        piece = TTextbookBox();
    };
    for (const TRowItem& item : items) {
        AppendBox(piece, item.Box);
        if (item.BreakAfter) endPiece();
    }
    endPiece();
    return lines;
}

} // namespace

TTextbookPicture LayTextbookPicture(const TMathFont& font, const TNode* tree,
                                    const TTextbookStyle& style) {
    TTextbookPicture picture;
    if (tree == nullptr || !font.Loaded()) return picture;
    picture.Font = &font;
    const double scale = style.Zoom * style.DevicePixelRatio;
    const double em = TextbookEmSize * scale;
    const double margin = MarginEm * em, indent = IndentEm * em;
    PNode presented = UsualPresentation(tree);
    const std::vector<TRowItem> items = LayTextbookRow(font, presented, em);
    FreeTree(presented);
    const double room = style.MaxWidth * style.DevicePixelRatio - 2 * margin;
    const std::vector<TTextbookBox> lines =
        brokenLines(items, style.MaxWidth > 0 ? std::max(room, 1.0) : 0, indent);
    TTextbookBox all;
    double baseline = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k > 0) baseline -= lines[k - 1].Descent + LineGapEm * em + lines[k].Ascent;
        PlaceBox(all, lines[k], k == 0 ? 0 : indent, baseline);
    }
    picture.Width = all.Width + 2 * margin;
    picture.Height = all.Ascent + all.Descent + 2 * margin;
    picture.Baseline = margin + all.Ascent;
    for (TTextbookGlyph g : all.Glyphs) {
        g.X += margin;
        g.Y += picture.Baseline;
        picture.Glyphs.push_back(g);
    }
    for (TTextbookRule r : all.Rules) {
        // On whole device pixels, one at least: a sharp bar at every zoom.
        r.X += margin;
        r.Y = std::round(r.Y + picture.Baseline);
        r.Height = std::max(std::round(r.Height), 1.0);
        picture.Rules.push_back(r);
    }
    return picture;
}

} // namespace vorn
