// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pictures of the corpus formulas (items per second): the
// picture shown, in the design's writing or the textbook one, at 100 % and
// 400 %, within the width of the window; and what "Copier l'image" makes.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/corpus.h"
#include "window/window_picture.h"

namespace vorn {
namespace {

TPictureStyle styleOf(const benchmark::State& state, const TMathFont& font) {
    TPictureStyle style;
    style.Textbook = state.range(0) != 0;
    style.Font = &font;
    style.Zoom = int(state.range(1));
    style.MaxWidth = 640;
    return style;
}

void BM_ScreenPictureCorpus(benchmark::State& state) {
    CorpusTrees corpus(state);
    const TMathFont font;
    const TPictureStyle style = styleOf(state, font);
    for (auto _ : state)
        for (PNode tree : corpus.trees())
            benchmark::DoNotOptimize(ScreenPicture(tree, style));
    state.SetItemsProcessed(state.iterations() * std::int64_t(corpus.trees().size()));
}
BENCHMARK(BM_ScreenPictureCorpus)
    ->ArgNames({"textbook", "zoom"})
    ->ArgsProduct({{0, 1}, {100, 400}})
    ->Unit(benchmark::kMillisecond);

void BM_CopiedPictureCorpus(benchmark::State& state) {
    CorpusTrees corpus(state);
    const TMathFont font;
    const TPictureStyle style = styleOf(state, font);
    for (auto _ : state)
        for (PNode tree : corpus.trees())
            std::unique_ptr<QMimeData>(CopiedPicture(tree, style, ""));
    state.SetItemsProcessed(state.iterations() * std::int64_t(corpus.trees().size()));
}
BENCHMARK(BM_CopiedPictureCorpus)
    ->ArgNames({"textbook", "zoom"})
    ->Args({0, 100})
    ->Args({1, 100})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorn
