#pragma once
// A console reporter that also keeps every repetition of every benchmark, so that a
// program can print the ratio of a pair measured in the same run.
//
// Pairing. The programs run with random interleaving (RunBenchmarks turns it on): the
// repetitions of all benchmarks run in one shuffled order, so a repetition of ours and one
// of its peer share the machine's state of the moment. Each benchmark calls Stamp(state),
// which numbers its measured run in the order runs happen; the reporter sorts the
// repetitions of ours and of the peer by that number and pairs the k-th of one with the
// k-th of the other (the runs made beside each other). A ratio line gives the median of
// the per-pair ratios, their range (least and greatest) and the number of pairs, beside
// the median times of ours and of the peer.
//
// Ratio lines have one fixed form that scripts/bench.sh gathers into its table:
//   ratio|<label>|<ours>|<peer>|<ratio>|<range>|<target>|<pairs>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace korvo_bench {

// Numbers the run of `state` in the order the program's runs happen; the reporter pairs
// repetitions by it. Call it once in every benchmark that is one side of a pair.
inline void Stamp(benchmark::State& state) {
    static int64_t next = 0;
    state.counters["seq"] = static_cast<double>(++next);
}

// The median of `values` (sorted in place); a negative value when empty.
inline double Median(std::vector<double>& values) {
    if (values.empty()) return -1.0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Coloured only on a terminal, so that logs and scripts read plain lines.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    // Shows only the aggregates on the console (every repetition is still kept).
    void ShowAggregatesOnly(bool only) { aggregatesOnly_ = only; }

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            Run copy = run;
            if (run.iterations > 0 && !run.error_occurred && run.run_type == Run::RT_Iteration) {
                Entry& e = entries_[run.run_name.str()];
                const auto seq = run.counters.find("seq");
                e.repetitions.push_back(
                    Repetition{seq == run.counters.end() ? static_cast<double>(e.repetitions.size())
                                                         : static_cast<double>(seq->second),
                               run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit)});
                e.unit = run.time_unit;
            }
            copy.counters.erase("seq");
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (!aggregatesOnly_ || aggregate || run.repetitions <= 1) shown.push_back(std::move(copy));
        }
        if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
    }

    // The median time per iteration of a benchmark over its repetitions, in its display
    // unit; a negative value when it did not run.
    double Time(const std::string& name) const {
        auto it = entries_.find(name);
        if (it == entries_.end()) return -1.0;
        const double ns = Nanoseconds(name);
        return ns < 0 ? ns : ns * benchmark::GetTimeUnitMultiplier(it->second.unit) / 1e9;
    }
    // The same in nanoseconds (negative when it did not run).
    double Nanoseconds(const std::string& name) const {
        auto it = entries_.find(name);
        if (it == entries_.end()) return -1.0;
        std::vector<double> times;
        for (const Repetition& r : it->second.repetitions)
            times.push_back(r.ns);
        return Median(times);
    }
    // How many repetitions of a benchmark ran (0 when it did not run).
    int64_t Repetitions(const std::string& name) const {
        auto it = entries_.find(name);
        return it == entries_.end() ? 0 : static_cast<int64_t>(it->second.repetitions.size());
    }

    // The per-pair ratios of `ours` against `peer` (see the top of the file); empty when
    // either did not run.
    std::vector<double> PairedRatios(const std::string& ours, const std::string& peer) const {
        auto a = entries_.find(ours), b = entries_.find(peer);
        if (a == entries_.end() || b == entries_.end()) return {};
        std::vector<Repetition> x = a->second.repetitions, y = b->second.repetitions;
        auto bySeq = [](const Repetition& l, const Repetition& r) { return l.seq < r.seq; };
        std::sort(x.begin(), x.end(), bySeq);
        std::sort(y.begin(), y.end(), bySeq);
        std::vector<double> ratios;
        for (std::size_t k = 0; k < x.size() && k < y.size(); ++k)
            if (y[k].ns > 0) ratios.push_back(x[k].ns / y[k].ns);
        return ratios;
    }

    // Prints the ratio line of `ours` against `peer` when both ran (times in the unit
    // that reads best).
    void PrintRatio(const std::string& ours, const std::string& peer, const std::string& label,
                    const std::string& target) const {
        const double a = Nanoseconds(ours), b = Nanoseconds(peer);
        std::vector<double> ratios = PairedRatios(ours, peer);
        if (a < 0 || b <= 0 || ratios.empty()) return;
        PrintLine(label, a, b, ratios, target);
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
    // The same line for figures measured elsewhere: the median times (in nanoseconds)
    // and the per-pair ratios.
    static void PrintLine(const std::string& label, double oursNs, double peerNs, std::vector<double> ratios,
                          const std::string& target) {
        const std::size_t n = ratios.size();
        const double median = Median(ratios);
        std::printf("ratio|%s|%s|%s|%.2f|%.2f-%.2f|%s|%zu\n", label.c_str(), Readable(oursNs).c_str(),
                    Readable(peerNs).c_str(), median, n ? ratios.front() : 0.0, n ? ratios.back() : 0.0,
                    target.c_str(), n);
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
    struct Repetition {
        double seq;  // when it ran, among the program's runs
        double ns;   // time per iteration
    };
    struct Entry {
        std::vector<Repetition> repetitions;
        benchmark::TimeUnit unit = benchmark::kNanosecond;
    };
    std::map<std::string, Entry> entries_;
    bool aggregatesOnly_ = false;
};

// The usual main: runs the registered benchmarks with a RatioReporter, then
// `report(reporter)` to print the program's ratio lines. Random interleaving is on
// unless the arguments turn it off; "--benchmark_report_aggregates_only" (or
// "display") only shortens the console output, since the reporter needs every
// repetition to pair them.
//
// `around`, when given, is called with the run itself (a callable) so that a program can
// set something up just for the run and undo it after.
struct RunDirectly {
    template <class Run>
    void operator()(Run&& run) const {
        run();
    }
};
template <class Report, class Around = RunDirectly>
int RunBenchmarks(int argc, char** argv, Report&& report, Around&& around = Around{}) {
    std::vector<char*> args;
    bool aggregatesOnly = false, interleavingGiven = false;
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    for (int i = 0; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strncmp(a, "--benchmark_report_aggregates_only", 34) == 0 ||
            std::strncmp(a, "--benchmark_display_aggregates_only", 35) == 0) {
            aggregatesOnly = std::strstr(a, "=false") == nullptr;
            continue;
        }
        if (std::strncmp(a, "--benchmark_enable_random_interleaving", 38) == 0) interleavingGiven = true;
        args.push_back(argv[i]);
    }
    if (!interleavingGiven) args.push_back(interleave);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    RatioReporter reporter;
    reporter.ShowAggregatesOnly(aggregatesOnly);
    around([&reporter] { benchmark::RunSpecifiedBenchmarks(&reporter); });
    report(static_cast<const RatioReporter&>(reporter));
    benchmark::Shutdown();
    return 0;
}

}  // namespace korvo_bench
