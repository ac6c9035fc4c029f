#!/usr/bin/env bash
# Lists every include that runs from a layer to one it may not use, by the layer table of
# docs/ARCHITECTURE.md (the rows between the "layers" markers: layer number, folder, target,
# the folders it may use), and exits 1 when there is any. The build runs it at every
# configure and before building each layer; CI runs it as the test build.layers.
# Usage: scripts/check-layers.sh [--quiet]   (--quiet: print only the faults)
set -euo pipefail
cd "$(dirname "$0")/.."
quiet=0
[ "${1:-}" = "--quiet" ] && quiet=1

table=docs/ARCHITECTURE.md
# "folder<TAB>allowed folders separated by spaces", one line per layer.
rows=$(awk '
  /<!-- layers: begin -->/ { on = 1; next }
  /<!-- layers: end -->/ { on = 0 }
  on && /^\| *[0-9]+ *\|/ {
    n = split($0, cell, "|")
    folder = cell[3]; uses = cell[5]
    gsub(/[` \/]/, "", folder)
    gsub(/`/, " ", uses); gsub(/[\/,]/, " ", uses)
    printf "%s\t%s\n", folder, uses
  }' "$table")
if [ -z "$rows" ]; then
  echo "check-layers: no layer table between the layers markers in $table" >&2
  exit 2
fi

declare -A allowed=()
layers=()
while IFS=$'\t' read -r folder uses; do
  layers+=("$folder")
  allowed[$folder]=" $folder $(echo "$uses" | tr -s ' ') "
done <<<"$rows"

faults=0
for folder in "${layers[@]}"; do
  [ -d "$folder" ] || continue
  # file:line:#include "top/..."
  while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    target=$(sed -E 's/.*#[[:space:]]*include[[:space:]]*"([^"/]+)\/.*/\1/' <<<"$hit")
    # Only includes of our own layers count (system and library headers have no layer).
    [ -n "${allowed[$target]+x}" ] || continue
    case "${allowed[$folder]}" in
      *" $target "*) ;;
      *) echo "layer fault: $hit ($folder/ may not use $target/)"; faults=$((faults + 1)) ;;
    esac
  done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inc' \
             '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' "$folder" || true)
done

if [ "$faults" -gt 0 ]; then
  echo "check-layers: $faults include(s) run against the layer table in $table" >&2
  exit 1
fi
[ "$quiet" -eq 1 ] || echo "check-layers: ${#layers[@]} layers, no include runs up"
