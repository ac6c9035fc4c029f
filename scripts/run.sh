#!/usr/bin/env bash
# Builds the game and plays it: a window when a display is there (the mouse is the finger),
# else a headless run. Extra options go to korvo (see korvo --help), e.g. --headless, --window,
# --size 720x1280, --frames N, --seed N.
# Usage: scripts/run.sh [korvo options]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target korvo_app >/dev/null
exec build/default/korvo "$@"
