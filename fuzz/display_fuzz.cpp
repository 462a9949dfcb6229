// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a formula, lays it out and draws it on the recording canvas, and
// writes it as SVG, LaTeX and MathML, and lays out its textbook picture: no
// input may crash or trap, the layout must stay within its 16-bit fields for a
// line the reader accepts, every painted node must record the root's y, and
// every glyph and rule of the textbook picture must lie inside it.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "display/draw_node.h"
#include "display/latex_writer.h"
#include "display/layout_node.h"
#include "display/math_font.h"
#include "display/mathml_writer.h"
#include "display/recording_canvas.h"
#include "display/svg_export.h"
#include "display/textbook_picture.h"
#include "reader/reader.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace {

void checkDrawY(const vorn::TNode* node, int y) {
    if (node->DrawY != y) std::abort();
    for (int i = 0; i < node->Count; ++i) {
        // rac and abs paint their first argument only.
        if (i > 0 && node->Kind == vorn::nkFunction &&
            (node->Text == vorn::RootName || node->Text == vorn::AbsName))
            break;
        checkDrawY(node->Child[i], y);
    }
}

// Broken into lines at 300 pixels, as in a narrow window.
void checkTextbookPicture(const vorn::TNode* tree) {
    using namespace vorn;
    static const TMathFont font; // loaded once for every input
    if (!font.Loaded()) return;
    const TTextbookPicture p = LayTextbookPicture(font, tree, {1.0, 1.0, 300});
    if (p.Glyphs.empty() || !(p.Width > 0) || !(p.Height > 0)) std::abort();
    for (const TTextbookGlyph& g : p.Glyphs)
        if (!(g.X >= 0 && g.X <= p.Width && g.Y >= 0 && g.Y <= p.Height)) std::abort();
    for (const TTextbookRule& r : p.Rules)
        if (!(r.X >= 0 && r.X + r.Width <= p.Width + 0.5 && r.Y >= 0 &&
              r.Y + r.Height <= p.Height + 0.5))
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorn;
    if (size > MaxLineBytes) return 0;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    PNode tree = ReadFormula(text);
    if (!tree) return 0;
    TRecordingCanvas canvas;
    LayoutNode(canvas, tree, 0);
    if (LayoutOverflowed(canvas)) std::abort();
    DrawNode(canvas, tree, 5, 7);
    checkDrawY(tree, 7);
    if (FormulaSvg(tree).empty()) std::abort();
    if (FormulaLatex(tree).empty() || FormulaMathml(tree).empty()) std::abort();
    checkTextbookPicture(tree);
    FreeTree(tree);
    return 0;
}
