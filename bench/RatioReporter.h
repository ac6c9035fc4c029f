#pragma once
// A console reporter that also keeps each benchmark's adjusted real time per
// iteration, so a program can print the ratio of a pair measured in the same run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace korvo_bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.iterations > 0 && run.run_type == Run::RT_Iteration)
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // The time per iteration of a benchmark (in its display unit), or a negative value
    // when it did not run.
    double Time(const std::string& name) const {
        auto it = times_.find(name);
        return it == times_.end() ? -1.0 : it->second;
    }

    // Prints "<label>: <ours> us, <peerLabel>: <peer> us, ratio: r (target: ...)" when both ran.
    void PrintRatio(const std::string& ours, const std::string& peer, const char* label, const char* peerLabel,
                    const char* target) const {
        const double a = Time(ours), b = Time(peer);
        if (a < 0 || b <= 0) return;
        std::printf("%s: %.1f us, %s: %.1f us, ratio: %.2f (target: %s)\n", label, a, peerLabel, b, a / b, target);
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace korvo_bench
