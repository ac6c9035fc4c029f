#pragma once
// A console reporter that also keeps each benchmark's adjusted real time per
// iteration, so a program can print the ratio of a pair measured in the same run.
//
// With --benchmark_repetitions=N a benchmark's time is the median of its N
// repetitions (the library's median aggregate when only aggregates are
// reported); every ratio line names the repetition count.
//
// Ratio lines have one fixed form that scripts/bench.sh gathers into its table:
//   ratio|<label>|<ours>|<peer>|<ratio>|<target>|<repetitions>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace korvo_bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Coloured only on a terminal, so that logs and scripts read plain lines.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.iterations <= 0 || run.error_occurred) continue;
            Entry& e = entries_[run.run_name.str()];
            if (run.run_type == Run::RT_Iteration) {
                e.repetitions.push_back(run.GetAdjustedRealTime());
                e.unit = run.time_unit;
            } else if (run.aggregate_name == "median") {
                e.median = run.GetAdjustedRealTime();
                e.reportedRepetitions = run.repetitions;
                e.unit = run.time_unit;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The time per iteration of a benchmark in its display unit (the median over
    // repetitions), or a negative value when it did not run.
    double Time(const std::string& name) const {
        auto it = entries_.find(name);
        if (it == entries_.end()) return -1.0;
        const Entry& e = it->second;
        if (e.repetitions.empty()) return e.median;  // only the aggregates were reported
        std::vector<double> sorted = e.repetitions;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        return n % 2 == 1 ? sorted[n / 2] : 0.5 * (sorted[n / 2 - 1] + sorted[n / 2]);
    }
    // The time in nanoseconds (negative when it did not run).
    double Nanoseconds(const std::string& name) const {
        const double t = Time(name);
        if (t < 0) return t;
        auto it = entries_.find(name);
        return t * 1e9 / benchmark::GetTimeUnitMultiplier(it->second.unit);
    }
    // How many repetitions the time of a benchmark is the median of (0 when it did not run).
    int64_t Repetitions(const std::string& name) const {
        auto it = entries_.find(name);
        if (it == entries_.end()) return 0;
        if (!it->second.repetitions.empty()) return static_cast<int64_t>(it->second.repetitions.size());
        return it->second.reportedRepetitions;
    }

    // Prints the ratio line of `ours` against `peer` when both ran (times in the
    // unit that reads best).
    void PrintRatio(const std::string& ours, const std::string& peer, const std::string& label,
                    const std::string& target) const {
        const double a = Nanoseconds(ours), b = Nanoseconds(peer);
        if (a < 0 || b <= 0) return;
        PrintLine(label, a, b, target, Repetitions(ours));
    }
    struct Pair {
        const char* ours;
        const char* peer;
        const char* label;
        const char* target;
    };
    void PrintRatios(std::initializer_list<Pair> pairs) const {
        for (const Pair& p : pairs)
            PrintRatio(p.ours, p.peer, p.label, p.target);
    }
    // The same line for figures measured elsewhere (in nanoseconds).
    static void PrintLine(const std::string& label, double oursNs, double peerNs, const std::string& target,
                          int64_t repetitions) {
        std::printf("ratio|%s|%s|%s|%.2f|%s|%lld\n", label.c_str(), Readable(oursNs).c_str(),
                    Readable(peerNs).c_str(), oursNs / peerNs, target.c_str(),
                    static_cast<long long>(repetitions));
        std::fflush(stdout);
    }

    // A duration in ns, us or ms, whichever reads best.
    static std::string Readable(double ns) {
        char text[32];
        if (ns < 1e3)
            std::snprintf(text, sizeof text, "%.1f ns", ns);
        else if (ns < 1e6)
            std::snprintf(text, sizeof text, "%.2f us", ns / 1e3);
        else
            std::snprintf(text, sizeof text, "%.2f ms", ns / 1e6);
        return text;
    }

private:
    struct Entry {
        std::vector<double> repetitions;
        double median = -1.0;
        int64_t reportedRepetitions = 0;
        benchmark::TimeUnit unit = benchmark::kNanosecond;
    };
    std::map<std::string, Entry> entries_;
};

// The usual main: runs the registered benchmarks with a RatioReporter, then
// `report(reporter)` to print the program's ratio lines.
template <class Report>
int RunBenchmarks(int argc, char** argv, Report&& report) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    report(static_cast<const RatioReporter&>(reporter));
    benchmark::Shutdown();
    return 0;
}

}  // namespace korvo_bench
