#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzz target for a bounded time from a
# corpus seeded with the shipped content. A crash, a sanitizer report, a leak or a
# time-out makes the target (and this script) fail; the input that did it is kept
# under build/fuzz/artifacts/<target>/.
# Usage: fuzz/run.sh [seconds per target]   (default 30; KORVO_JOBS sets the compile jobs)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
scripts/setup.sh
jobs="${KORVO_JOBS:-$(nproc)}"
targets=(fuzz_ScriptTextFuzz fuzz_ExpressionFuzz fuzz_TableFuzz fuzz_SaveRecordFuzz fuzz_UIConfigFuzz)
cmake --preset fuzz -DKORVO_WERROR=ON -DKORVO_LEAN_DEBUG_INFO=ON >/dev/null
cmake --build --preset fuzz -j"$jobs" --target "${targets[@]}"

out=build/fuzz
seeds="$out/seeds"
rm -rf "$seeds"
mkdir -p "$seeds"/{ScriptTextFuzz,ExpressionFuzz,TableFuzz,SaveRecordFuzz,UIConfigFuzz}

# Scripts: every shipped script text.
cp assets/Config/Scripts/*.txt "$seeds/ScriptTextFuzz/"
# Expressions: the conditions and the arguments of the shipped scripts.
n=0
for f in assets/Config/Scripts/*.txt; do
  awk '{ sub(/\r$/, ""); gsub(/^[ \t]+|[ \t]+$/, "") }
       $0 == "" || substr($0, 1, 1) == "#" { next }
       { valid++ }
       valid == 2 { print; next }
       valid > 2 { i = index($0, " "); if (i > 0) { k = split(substr($0, i + 1), parts, ","); for (j = 1; j <= k; j++) print parts[j] } }' "$f" |
    while IFS= read -r expr; do
      printf '%s' "$expr" > "$seeds/ExpressionFuzz/$(basename "$f" .txt)_$((n++))"
    done
done
# Tables: each shipped table file behind its registry name.
for f in assets/Config/Tables/01/*.json; do
  name=$(basename "$f" .json)
  { printf '%s\n' "$name"; cat "$f"; } > "$seeds/TableFuzz/$name"
done
# Save records: each record kind's selector byte before an empty record and a small one.
for kind in $(seq 0 10); do
  printf "\\x$(printf '%02x' "$kind"){}" > "$seeds/SaveRecordFuzz/empty_$kind"
  printf "\\x$(printf '%02x' "$kind")"'{"a":[1,2.5,"x",{"b":null}],"c":true}' > "$seeds/SaveRecordFuzz/small_$kind"
done
# UI configuration: the shipped file.
cp assets/Config/UIConfig.json "$seeds/UIConfigFuzz/"

status=0
for target in "${targets[@]}"; do
  short=${target#fuzz_}
  corpus="$out/corpus/$short"
  artifacts="$out/artifacts/$short/"
  mkdir -p "$corpus" "$artifacts"
  dict=()
  [ -f "fuzz/$short.dict" ] && dict=(-dict="fuzz/$short.dict")
  echo "fuzz: $target for ${seconds}s"
  if ! ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
      "$out/fuzz/$target" "$corpus" "$seeds/$short" "${dict[@]}" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -max_len=8192 -artifact_prefix="$artifacts" -print_final_stats=1 \
      >"$out/$short.log" 2>&1; then
    echo "fuzz: $target FAILED (log: $out/$short.log, inputs: $artifacts)" >&2
    tail -n 40 "$out/$short.log" >&2
    status=1
  else
    grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE" "$out/$short.log" | tail -n 2 || true
  fi
done
exit $status
