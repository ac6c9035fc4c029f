#!/usr/bin/env bash
# The korvo executable with and without a window; ctest runs it as app.window_<case>.
#   same-records  a headless run and a windowed run (software renderer) on the same seed,
#                 size and frame count print the same summary and store the same records
#   no-display    --window without a display: a clear error, exit status 2; without
#                 --window the run is headless as always
#   no-font       a display but no font: a clear message and a headless run; --window
#                 insists and fails
# A private Xvfb is started when no display is named.
# Usage: korvo_window_test.sh KORVO CASE WORKDIR
set -u
korvo=$1
case=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
fail() {
    echo "FAIL ($case): $*"
    for f in "$work"/*.out "$work"/*.err; do [ -f "$f" ] && { echo "--- $f"; cat "$f"; }; done
    exit 1
}
xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; wait 2>/dev/null; }
trap cleanup EXIT
need_display() {
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        exec 9<> <(:)
        Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        read -r -t 20 number <&9 || fail "Xvfb did not start"
        export DISPLAY=":$number"
    fi
}
# The records of a data directory, one "key|value" line each, sorted.
records() {
    python3 - "$1/settings.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for table, in db.execute("select name from sqlite_master where type='table' order by name"):
    for row in sorted(db.execute(f'select * from "{table}"').fetchall(), key=repr):
        print(table, *row, sep="|")
PY
}
summary() { grep -E "^korvo: (mode|[0-9]+ frames)" "$1"; }

case "$case" in
same-records)
    need_display
    "$korvo" --headless --size 540x960 --frames 400 --seed 11 --data-dir "$work/a" >"$work/a.out" 2>"$work/a.err" ||
        fail "headless run: exit status $?"
    "$korvo" --window --software --size 540x960 --frames 400 --seed 11 --data-dir "$work/b" >"$work/b.out" 2>"$work/b.err" ||
        fail "windowed run: exit status $?"
    [ "$(summary "$work/a.out")" = "$(summary "$work/b.out")" ] || fail "the summaries differ"
    records "$work/a" >"$work/a.records" || fail "no records in the headless run"
    records "$work/b" >"$work/b.records" || fail "no records in the windowed run"
    [ -s "$work/a.records" ] || fail "the headless run stored nothing"
    # The stored time stamps of a run are its wall clock's; everything else is the same.
    diff <(grep -viE "time|date|stamp" "$work/a.records") <(grep -viE "time|date|stamp" "$work/b.records") >"$work/diff" ||
        fail "the records differ: $(head -20 "$work/diff")"
    ;;
no-display)
    env -u DISPLAY -u WAYLAND_DISPLAY "$korvo" --window --frames 5 --data-dir "$work/d" >"$work/w.out" 2>"$work/w.err"
    status=$?
    [ $status -eq 2 ] || fail "--window without a display: exit status $status, not 2"
    grep -q "korvo: --window: no display" "$work/w.err" || fail "no clear error"
    env -u DISPLAY -u WAYLAND_DISPLAY "$korvo" --frames 5 --data-dir "$work/d" >"$work/h.out" 2>"$work/h.err" ||
        fail "a run without a display failed: $?"
    grep -q "5 frames stepped" "$work/h.out" || fail "the headless run did not step its frames"
    ;;
no-font)
    need_display
    KORVO_FONT=/nonexistent/font.ttf "$korvo" --frames 5 --software --data-dir "$work/d" >"$work/h.out" 2>"$work/h.err" ||
        fail "a run without its font failed: $?"
    grep -q "/nonexistent/font.ttf cannot be opened.*; running headless" "$work/h.err" || fail "no clear message"
    grep -q "5 frames stepped" "$work/h.out" || fail "the run did not step its frames"
    KORVO_FONT=/nonexistent/font.ttf "$korvo" --window --frames 5 --software --data-dir "$work/d" >"$work/w.out" 2>"$work/w.err"
    status=$?
    [ $status -eq 2 ] || fail "--window without a font: exit status $status, not 2"
    ;;
*)
    fail "unknown case"
    ;;
esac
echo "ok ($case)"
