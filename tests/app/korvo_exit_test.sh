#!/usr/bin/env bash
# How the korvo executable ends; ctest runs it as app.exit_<case>.
#   help              --help names the longest frame time the engine honours
#   sigint, sigterm   a signal during the run: the frame ends, the settings are saved, the
#                     summary is printed, the exit status is 130 or 143
#   log-file          a log file that cannot be written: the error on stderr, exit status 1
#   first-mode        a fresh data directory: the loading ends in a first mode, named with its
#                     frame; a second start on the same directory reaches the same mode or
#                     the next (the main menu after the first tutorial)
#   broken-table      a table with a field of the wrong kind: the loading fails, the error
#                     names the table, row and field, exit status 1
# Usage: korvo_exit_test.sh KORVO CASE WORKDIR
set -u
korvo=$1
case=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
fail() {
    echo "FAIL ($case): $*"
    echo "--- stdout"; cat "$work/out"
    echo "--- stderr"; cat "$work/err"
    exit 1
}

case "$case" in
help)
    "$korvo" --help >"$work/out" 2>"$work/err" || fail "exit status $?"
    grep -q -- "--frame-time S .*at most 0.3333333," "$work/out" || fail "--help does not give the longest frame"
    ;;
sigint | sigterm)
    signal=INT want=130
    if [ "$case" = sigterm ]; then signal=TERM want=143; fi
    mkfifo "$work/log"
    set -m  # a job of its own: without job control a background job ignores SIGINT
    # The log file is a pipe: korvo's open of it waits until this script opens the other
    # end, and korvo installs its signal handlers before that, so the signal never comes
    # too early.
    "$korvo" --frames 1000000000 --data-dir "$work/data" --log-file "$work/log" >"$work/out" 2>"$work/err" &
    pid=$!
    exec 3<"$work/log"
    kill -s "$signal" "$pid"
    wait "$pid"
    status=$?
    exec 3<&-
    [ "$status" -eq "$want" ] || fail "exit status $status, expected $want"
    grep -q "frames stepped" "$work/out" || fail "no summary line"
    [ -s "$work/data/settings.db" ] || fail "the stored settings were not saved"
    ;;
log-file)
    "$korvo" --frames 3 --data-dir "$work/data" --log-file /dev/full >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 1 ] || fail "exit status $status, expected 1"
    grep -q "cannot write the log file '/dev/full'" "$work/err" || fail "the write error is not on stderr"
    grep -q "3 frames stepped" "$work/out" || fail "no summary line"
    ;;
first-mode)
    mode_of() { sed -n 's/^korvo: mode \([A-Za-z]*\) reached at frame [0-9]*$/\1/p' "$1"; }
    "$korvo" --frames 120 --seed 5 --data-dir "$work/data" >"$work/out" 2>"$work/err" || fail "exit status $?"
    first=$(mode_of "$work/out")
    [ -n "$first" ] && [ "$first" != Loading ] || fail "no mode reached after loading"
    [ -s "$work/data/settings.db" ] || fail "the records were not saved"
    "$korvo" --frames 120 --seed 6 --data-dir "$work/data" >"$work/out" 2>"$work/err" || fail "second start: exit status $?"
    second=$(mode_of "$work/out")
    [ "$second" = "$first" ] || { [ "$first" = BonusGame ] && [ "$second" = MainMenu ]; } ||
        fail "second start reached '$second' after '$first'"
    grep -q "Data Is Null. Key is GameData" "$work/err" && fail "the second start did not find the game record"
    ;;
broken-table)
    cp -r "$(dirname "$0")/../../assets" "$work/assets"
    sed -i '0,/"exp": 0,/s//"exp": "zero",/' "$work/assets/Config/Tables/01/tblunit.json"
    "$korvo" --frames 120 --seed 1 --data-dir "$work/data" --assets-dir "$work/assets" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 1 ] || fail "exit status $status, expected 1"
    grep -q 'table "tblunit", row 0, field "exp"' "$work/err" || fail "the error does not name the table, row and field"
    grep -q "reached at frame" "$work/out" && fail "a mode was reported"
    ;;
*)
    echo "unknown case '$case'"
    exit 2
    ;;
esac
echo "PASS ($case)"
