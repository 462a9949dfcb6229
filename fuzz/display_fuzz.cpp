// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a formula, lays it out and draws it on the recording canvas, and
// writes it as SVG, LaTeX and MathML: no input may crash or trap, the layout
// must stay within its 16-bit fields for a line the reader accepts, and every
// painted node must record the root's y.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "display/draw_node.h"
#include "display/latex_writer.h"
#include "display/layout_node.h"
#include "display/mathml_writer.h"
#include "display/recording_canvas.h"
#include "display/svg_export.h"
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
    FreeTree(tree);
    return 0;
}
