#!/usr/bin/env bash
# Builds the release preset, runs every benchmark program (bench/*.cpp) and prints
# one table of the ratios they report: benchmark, ours, peer, ratio, range,
# target, pairs. The repetitions of every program run in a random interleaved
# order; each repetition of ours is paired with the peer's repetition run beside
# it, and a ratio is the median of the per-pair ratios (range: least to greatest)
# over the pairs (10 unless the arguments say otherwise). The times of ours and
# the peer are their medians. The table reports and never fails on a figure.
# Usage: scripts/bench.sh [benchmark arguments, e.g. --benchmark_repetitions=3]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs="${KORVO_JOBS:-$(nproc)}"
args=("$@")
[ ${#args[@]} -eq 0 ] && args=(--benchmark_repetitions=10 --benchmark_report_aggregates_only=true)

programs=()
for src in bench/*.cpp; do
  programs+=("bench_$(basename "${src%.cpp}")")
done
# No -Werror here: GCC 12 at -O3 reports false restrict warnings in code it inlines.
cmake --preset release -DKORVO_WERROR=OFF >/dev/null
cmake --build --preset release -j"$jobs" --target "${programs[@]}"

out="build/release/bench-results"
mkdir -p "$out"
for program in "${programs[@]}"; do
  echo "== $program"
  "build/release/bench/$program" "${args[@]}" | tee "$out/$program.txt"
done

echo
printf '%-16s | %-62s | %10s | %10s | %6s | %-11s | %-12s | %s\n' program benchmark ours peer ratio range target pairs
printf '%s\n' "$(printf -- '-%.0s' {1..154})"
for program in "${programs[@]}"; do
  sed -n 's/^.*\(ratio|\)/\1/p' "$out/$program.txt" | while IFS='|' read -r _ label ours peer ratio range target pairs; do
    printf '%-16s | %-62s | %10s | %10s | %6s | %-11s | %-12s | %s\n' "${program#bench_}" "$label" "$ours" "$peer" "$ratio" "$range" "$target" "$pairs"
  done
done
