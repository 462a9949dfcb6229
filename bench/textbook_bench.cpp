// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the textbook picture: the layout of a typical formula, of the
// corpus and of a long expanded result broken into lines, and its SVG.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/corpus.h"
#include "display/math_font.h"
#include "display/textbook_picture.h"
#include "exact/exact_command.h"
#include "reader/reader.h"
#include "tree/node_store.h"

namespace vorn {
namespace {

constexpr const char* TypicalFormula = "(a+b)^2/(2*c)+rac(x^2+1)-sin(pi/6)*max(a,b)";

void BM_TextbookTypical(benchmark::State& state) {
    const TMathFont font;
    PNode tree = ReadFormula(TypicalFormula);
    for (auto _ : state)
        benchmark::DoNotOptimize(LayTextbookPicture(font, tree, {}));
    FreeTree(tree);
}
BENCHMARK(BM_TextbookTypical);

// Per formula of the corpus (items per second).
void BM_TextbookCorpus(benchmark::State& state) {
    const TMathFont font;
    CorpusTrees corpus(state);
    const std::vector<PNode>& trees = corpus.trees();
    if (trees.empty()) return;
    for (auto _ : state)
        for (PNode tree : trees)
            benchmark::DoNotOptimize(LayTextbookPicture(font, tree, {}));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(trees.size()));
}
BENCHMARK(BM_TextbookCorpus);

// (a+b+c)^8 = its 45 terms, at 400 % in a window 800 pixels wide.
void BM_TextbookLongResult(benchmark::State& state) {
    TCommand command;
    const TMathFont font;
    PNode tree = ReadFormula("(a+b+c)^8");
    CalculateFormula(command, tree);
    for (auto _ : state)
        benchmark::DoNotOptimize(LayTextbookPicture(font, tree, {4.0, 1.0, 800}));
    FreeTree(tree);
}
BENCHMARK(BM_TextbookLongResult);

void BM_TextbookSvgTypical(benchmark::State& state) {
    const TMathFont font;
    PNode tree = ReadFormula(TypicalFormula);
    const TTextbookPicture picture = LayTextbookPicture(font, tree, {});
    for (auto _ : state)
        benchmark::DoNotOptimize(TextbookSvg(picture));
    FreeTree(tree);
}
BENCHMARK(BM_TextbookSvgTypical);

} // namespace
} // namespace vorn
