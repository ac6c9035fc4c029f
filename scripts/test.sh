#!/usr/bin/env bash
# The test command: installs what is missing, configures, builds and runs every test.
# Usage: scripts/test.sh [preset]   (default: "default"; "asan" or "tsan" for the sanitizer builds)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
scripts/setup.sh
# One compile job per core, but no more than about one per 1.5 GB of memory
# (the sanitizer build's compiler processes are large).
jobs=$(nproc)
mem_kb=$(awk '/^MemTotal:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
if [ "${mem_kb:-0}" -gt 0 ]; then
  by_mem=$(( mem_kb / 1572864 ))
  [ "$by_mem" -lt 1 ] && by_mem=1
  [ "$by_mem" -lt "$jobs" ] && jobs=$by_mem
fi
# KORVO_JOBS overrides the count (for machines shared by several builds).
jobs="${KORVO_JOBS:-$jobs}"
cmake --preset "$preset" -DKORVO_WERROR=ON -DKORVO_LEAN_DEBUG_INFO=ON >/dev/null
cmake --build --preset "$preset" -j"$jobs"
ctest --preset "$preset" -j"$(nproc)"
