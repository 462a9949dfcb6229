// SPDX-License-Identifier: GPL-3.0-or-later
// The window's start-up, with an empty history and with a full one (500
// entries of the corpus, the panel open), on Qt's offscreen platform; the
// resident memory after each run, which stays flat with the history full.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "bench/corpus.h"
#include "window/history_file.h"
#include "window/history_panel.h"
#include "window/tform1.h"

namespace vorn {
namespace {

double residentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A history of entries as the window writes them, the corpus over again.
void writeHistory(benchmark::State& state, std::size_t count) {
    const std::vector<std::string> corpus = LoadCorpus(state);
    std::vector<THistoryEntry> entries;
    for (std::size_t k = 0; k < count && !corpus.empty(); ++k)
        entries.push_back({corpus[k % corpus.size()], "", "≈ 0.83333333", "EnvAction"});
    QString error;
    if (!SaveHistory(entries, error)) state.SkipWithError("the history could not be written");
}

void startWindow(benchmark::State& state) {
    writeHistory(state, std::size_t(state.range(0)));
    for (auto _ : state) {
        TForm1 form;
        form.show();
        form.History->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(form.History->Model->rowCount());
    }
    state.counters["resident_MB"] = residentMegabytes();
}
BENCHMARK(startWindow)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorn

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
