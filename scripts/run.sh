#!/usr/bin/env bash
# The run command: installs what is missing, builds and runs the game.
# Every argument goes to the korvo executable (korvo --help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target korvo_app >/dev/null
exec build/default/korvo "$@"
