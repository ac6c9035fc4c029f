#!/usr/bin/env bash
# The korvo executable with and without a window; ctest runs it as app.window_<case>.
#   same-records  a headless run and a windowed run (software renderer) on the same seed,
#                 size and frame count print the same summary and store the same records
#   no-display    --window without a display: a clear error, exit status 2; without
#                 --window the run is headless as always
#   no-font       a display but no font: a clear message and a headless run; --window
#                 insists and fails
#   close         a window run with no frame count, closed through the window system (the
#                 close a window manager sends): the game quits as a quit does, the summary
#                 printed, exit status 0, the records stored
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
close)
    need_display
    "$korvo" --window --software --size 540x960 --seed 5 --data-dir "$work/d" >"$work/c.out" 2>"$work/c.err" &
    pid=$!
    id=""
    for _ in $(seq 1 600); do
        # This run's window (other runs may share the display): the one SDL marks with its pid.
        for w in $(xwininfo -root -tree 2>/dev/null | awk '/"Korvo"/ { print $1 }'); do
            if xprop -id "$w" _NET_WM_PID 2>/dev/null | grep -q "= $pid\$"; then id=$w; fi
        done
        [ -n "$id" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$id" ] || { kill "$pid" 2>/dev/null; fail "no window named Korvo appeared"; }
    sleep 2  # a few hundred frames of play
    # What a window manager sends when the window's close button is pressed.
    python3 - "$id" <<'PY' || { kill "$pid" 2>/dev/null; fail "the close could not be sent"; }
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
d = x.XOpenDisplay(None)
if not d:
    sys.exit("no display")
window = int(sys.argv[1], 0)
e = Event()
e.xclient.type = 33  # ClientMessage
e.xclient.window = window
e.xclient.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
e.xclient.format = 32
e.xclient.l[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
if x.XSendEvent(d, window, 0, 0, ctypes.byref(e)) == 0:
    sys.exit("XSendEvent failed")
x.XFlush(d)
x.XCloseDisplay(d)
PY
    status=""
    for _ in $(seq 1 600); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        fail "the closed window did not end the run"
    fi
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status after the close"
    grep -q "frames stepped" "$work/c.out" || fail "no summary line"
    grep -q "^korvo: mode " "$work/c.out" || fail "no mode reached"
    records "$work/d" >"$work/c.records" || fail "no records stored"
    [ -s "$work/c.records" ] || fail "the closed run stored nothing"
    ;;
*)
    fail "unknown case"
    ;;
esac
echo "ok ($case)"
