// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the formula picture: layout plus drawing on the recording canvas
// (fixed metrics, operations kept in reused buffers) for a typical formula and
// over the shared corpus, and the SVG document of a typical formula.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/corpus.h"
#include "display/draw_node.h"
#include "display/layout_node.h"
#include "display/recording_canvas.h"
#include "display/svg_export.h"
#include "reader/reader.h"
#include "tree/node_store.h"

namespace vorn {
namespace {

constexpr const char* TypicalFormula = "(a+b)^2/(2*c)+rac(x^2+1)-sin(pi/6)*max(a,b)";

void layoutAndDraw(TRecordingCanvas& canvas, PNode tree) {
    canvas.Clear();
    LayoutNode(canvas, tree, 0);
    DrawNode(canvas, tree, 5, 5);
}

void BM_LayoutDrawTypical(benchmark::State& state) {
    PNode tree = ReadFormula(TypicalFormula);
    TRecordingCanvas canvas;
    for (auto _ : state) {
        layoutAndDraw(canvas, tree);
        benchmark::DoNotOptimize(canvas.Records().data());
    }
    FreeTree(tree);
}
BENCHMARK(BM_LayoutDrawTypical);

// Per formula of the corpus (items per second).
void BM_LayoutDrawCorpus(benchmark::State& state) {
    CorpusTrees corpus(state);
    const std::vector<PNode>& trees = corpus.trees();
    if (trees.empty()) return;
    TRecordingCanvas canvas;
    for (auto _ : state) {
        for (PNode tree : trees)
            layoutAndDraw(canvas, tree);
        benchmark::DoNotOptimize(canvas.Records().data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(trees.size()));
}
BENCHMARK(BM_LayoutDrawCorpus);

void BM_FormulaSvgTypical(benchmark::State& state) {
    PNode tree = ReadFormula(TypicalFormula);
    for (auto _ : state)
        benchmark::DoNotOptimize(FormulaSvg(tree));
    FreeTree(tree);
}
BENCHMARK(BM_FormulaSvgTypical);

} // namespace
} // namespace vorn
