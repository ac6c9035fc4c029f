// The caller's cost of a default log call (DL::Info with one argument, its call
// stack captured as by default, and the same call with capture switched off),
// next to a synchronous write of the same line to stderr and a bare locked push
// of a small record onto a std::deque, all in one run.
// Targets: at most 1 us with the stack captured, at most 150 ns without.
//
// The log thread is stopped while the calls are timed; every 4,096 calls the
// queued items are handed back to the pool outside the timing, as the log thread
// would. Stderr points at /dev/null while the benchmarks run, so the stderr
// figure is the call and its system call without a terminal behind it.
// Reports only.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "bench/RatioReporter.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <string>

#include "engine/LogConsole.h"
#include "framework/foundation/logging/DL.h"
#include "framework/foundation/logging/KorvoLogging.h"

namespace {

constexpr int kBatch = 4096;

using KorvoCommon::KorvoLoggerSetting;
using KorvoCommon::KorvoLogging;

void DrainOutsideTiming(benchmark::State& state) {
    korvo_bench::Stamp(state);
    state.PauseTiming();
    KorvoLogging::Instance().DiscardQueued();
    state.ResumeTiming();
}

void LogCall(benchmark::State& state, bool withStack) {
    auto& pipeline = KorvoLogging::Instance();
    pipeline.StopLogThread();
    pipeline.DiscardQueued();
    pipeline.SetQueueCapacity(kBatch * 2);
    if (withStack)
        KorvoLoggerSetting::EnableGlobalStackTrace();
    else
        KorvoLoggerSetting::DisableGlobalStackTrace();
    int n = 0;
    for (auto _ : state) {
        DL::Info("enemy wave {0} spawned", n);
        if (++n % kBatch == 0) DrainOutsideTiming(state);
    }
    pipeline.DiscardQueued();
    KorvoLoggerSetting::EnableGlobalStackTrace();
    pipeline.SetQueueCapacity(KorvoLogging::DEFAULT_QUEUE_CAPACITY);
}

void LogCallWithStack(benchmark::State& state) {
    korvo_bench::Stamp(state);
    LogCall(state, true);
}
void LogCallWithoutStack(benchmark::State& state) {
    korvo_bench::Stamp(state);
    LogCall(state, false);
}

void StderrWrite(benchmark::State& state) {
    korvo_bench::Stamp(state);
    int n = 0;
    for (auto _ : state)
        std::fprintf(stderr, "enemy wave %d spawned\n", n++);  // stderr is unbuffered: one write each
}

struct Record {
    const char* text;
    int value;
};

void LockedPush(benchmark::State& state) {
    korvo_bench::Stamp(state);
    std::mutex lock;
    std::deque<Record> queue;
    int n = 0;
    for (auto _ : state) {
        {
            std::lock_guard<std::mutex> guard(lock);
            queue.push_back(Record{"enemy wave {0} spawned", n});
        }
        if (++n % kBatch == 0) {
            state.PauseTiming();
            queue.clear();
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(queue);
}

BENCHMARK(LogCallWithStack);
BENCHMARK(LogCallWithoutStack);
BENCHMARK(StderrWrite);
BENCHMARK(LockedPush);

}  // namespace

int main(int argc, char** argv) {
    engine::LogConsole::SetEchoToStderr(false);
    KorvoLogging::Instance();  // started outside the timing
    const int code = korvo_bench::RunBenchmarks(
        argc, argv,
        [](const korvo_bench::RatioReporter& reporter) {
            reporter.PrintRatio("LogCallWithStack", "StderrWrite", "log call with stack vs stderr write",
                                "1 us (abs)");
            reporter.PrintRatio("LogCallWithoutStack", "StderrWrite", "log call without stack vs stderr write",
                                "150 ns (abs)");
            reporter.PrintRatio("LogCallWithoutStack", "LockedPush", "log call without stack vs locked push",
                                "-");
        },
        [](auto&& run) {
            std::fflush(stderr);
            const int savedStderr = dup(STDERR_FILENO);
            const int devNull = open("/dev/null", O_WRONLY);
            if (devNull >= 0) dup2(devNull, STDERR_FILENO);
            run();
            std::fflush(stderr);
            if (savedStderr >= 0) dup2(savedStderr, STDERR_FILENO);
            if (devNull >= 0) close(devNull);
        });
    KorvoLogging::Instance().StartLogThread();
    return code;
}
