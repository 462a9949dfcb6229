// SPDX-License-Identifier: GPL-3.0-or-later
// The command line in process over the corpus, as `vorn -x - <corpus.txt`
// runs it: the formulas read from standard input, calculated and written to
// /dev/null, with and without the steps: what the steps cost as a user sees
// them, their lines included. The formulas run in a thread of their own, hence
// the real time.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include "cli/cli.h"

namespace {

using namespace vorn;

// Standard input on the corpus and standard output on /dev/null for the
// object's life.
class CorpusStreams {
  public:
    CorpusStreams()
        : corpus_(::open(VORN_BENCH_CORPUS, O_RDONLY)), null_(::open("/dev/null", O_WRONLY)),
          in_(::dup(STDIN_FILENO)), out_(::dup(STDOUT_FILENO)) {
        ::dup2(null_, STDOUT_FILENO);
    }
    ~CorpusStreams() {
        ::dup2(in_, STDIN_FILENO);
        ::dup2(out_, STDOUT_FILENO);
        for (int fd : {corpus_, null_, in_, out_})
            ::close(fd);
    }
    CorpusStreams(const CorpusStreams&) = delete;
    CorpusStreams& operator=(const CorpusStreams&) = delete;

    bool ready() const { return corpus_ >= 0 && null_ >= 0; }
    // Standard input at the corpus's first line.
    void rewind() const {
        ::lseek(corpus_, 0, SEEK_SET);
        ::dup2(corpus_, STDIN_FILENO);
    }

  private:
    int corpus_, null_, in_, out_;
};

void commandLine(benchmark::State& state, std::vector<const char*> options) {
    options.insert(options.begin(), "vorn");
    options.push_back("-");
    std::vector<char*> argv;
    for (const char* o : options)
        argv.push_back(const_cast<char*>(o));
    int status = 0;
    {
        CorpusStreams streams;
        if (!streams.ready()) return state.SkipWithError("no corpus at " VORN_BENCH_CORPUS);
        for (auto _ : state) {
            streams.rewind();
            status = RunCommandLine(static_cast<int>(argv.size()), argv.data());
        }
    }
    if (status != 0) state.SkipWithError("the command line failed");
}

void BM_CommandLineExact(benchmark::State& state) {
    commandLine(state, {"-x"});
}
BENCHMARK(BM_CommandLineExact)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_CommandLineExactWithSteps(benchmark::State& state) {
    commandLine(state, {"-x", "--steps"});
}
BENCHMARK(BM_CommandLineExactWithSteps)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
