#!/usr/bin/env bash
# How the korvo executable ends; ctest runs it as app.exit_<case>.
#   help              --help names the longest frame time the engine honours
#   sigint, sigterm   a signal during the run: the frame ends, the settings are saved, the
#                     summary is printed, the exit status is 130 or 143
#   early-sigint, early-sigterm
#                     the same signal in the process's first moments: korvo raises it on
#                     itself (KORVO_TEST_EARLY_SIGNAL) in its earliest static initialiser,
#                     right after installing the handlers, before main and before anything
#                     touches the data directory; the run ends as a later signal ends it
#                     (no frame stepped, the settings saved, the summary, 130 or 143)
#   log-file          a log file that cannot be written: the error on stderr, exit status 1
#   first-mode        a fresh data directory: the loading ends in a first mode, named with its
#                     frame; a second start on the same directory reaches the same mode or
#                     the next (the main menu after the first tutorial)
#   broken-table      a table with a field of the wrong kind: the loading fails, the error
#                     names the table, row and field, exit status 1
#   content-faults    each fault of the shipped content (a table below): the run ends with
#                     exit status 1 and an error naming the table, row, field or asset; no
#                     mode is reported as reached
#   unsaved           a data directory that cannot be made: the run plays, then says on
#                     stderr that its progress was not saved, exit status 1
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
    # Nothing is pending this early, and a fresh store file gets its table with its first
    # write: the file is there (empty); a failed save would have made the status 1.
    [ -e "$work/data/settings.db" ] || fail "the stored settings were not opened in the data directory"
    ;;
early-sigint | early-sigterm)
    signal=INT want=130
    if [ "$case" = early-sigterm ]; then signal=TERM want=143; fi
    KORVO_TEST_EARLY_SIGNAL=$signal "$korvo" --frames 1000000000 --data-dir "$work/data" \
        >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq "$want" ] || fail "exit status $status, expected $want"
    grep -q "frames stepped" "$work/out" || fail "no summary line: the signal ended the process by its default action"
    grep -q "^korvo: 0 frames stepped" "$work/out" || fail "the run did not end before its first frame"
    # Nothing is pending this early, and a fresh store file gets its table with its first
    # write: the file is there (empty); a failed save would have made the status 1.
    [ -e "$work/data/settings.db" ] || fail "the stored settings were not opened in the data directory"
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
content-faults)
    assets="$(dirname "$0")/../../assets"
    # Each fault: a name, the shell edit of a fresh copy of the assets (in $a), and the text
    # the error must hold.
    faults=(
        "emitter file missing|rm \$a/Config/Emitters/EM_Lob.json|\"Config/Emitters\": .*'Config/Emitters/EM_Lob'"
        "emitter file cut in half|head -c 40 $assets/Config/Emitters/EM_Lob.json >\$a/Config/Emitters/EM_Lob.json|\"Config/Emitters\": emitter configuration 'EM_Lob' is not JSON"
        "formation list empty|: >\$a/Config/Formations.json|\"Config/Formations\": .*Formations.json is not JSON"
        "emitter no file has|sed -i 's/\"EM_Lob\"/\"EM_Nowhere\"/' \$a/Config/Tables/01/tblemittergroup.json \$a/Config/Tables/0[23].json|table \"tblemittergroup\", row [0-9]*, field \"emitters\[0\].emitterId\": no emitter \"EM_Nowhere\""
        "emitter group no row has|sed -i 's/\"emitters\": \[\"EG_Archer\"\]/\"emitters\": [\"EG_Nowhere\"]/' \$a/Config/Tables/01/tblunit.json \$a/Config/Tables/0[23].json|table \"tblunit\", row [0-9]*, field \"emitters\[0\]\": no row \"EG_Nowhere\" in TblEmitterGroup"
        "audio catalogue removed|rm \$a/Catalog/Audio.json|table \"tblbullet\", row [0-9]*, field \"[A-Za-z]*Sound\": no sound \"SFX_[A-Za-z]*\" in the audio catalogue"
        "mode configuration missing|rm \$a/Config/GameModeConfig.json|the start scene cannot be built: .*GameModeConfig"
        "UI configuration damaged|echo '{\"m_configs\": [' >\$a/Config/UIConfig.json|the start scene cannot be built"
        "assets folder empty|rm -r \$a/Config \$a/Catalog \$a/Korvo|the start scene cannot be built"
        "first play missing from the modes|sed -i '/GameMode_BonusGame/d' \$a/Config/GameModeConfig.json|the game mode BonusGame cannot be entered"
        "page template missing|sed -i 's/\"m_pageReference\": \"UI_BonusGamePlay\"/\"m_pageReference\": \"UI_Gone\"/' \$a/Config/UIConfig.json|The template of page UI_BonusGamePlay is missing"
    )
    for fault in "${faults[@]}"; do
        IFS='|' read -r name edit want <<<"$fault"
        a="$work/assets"
        rm -rf "$a" "$work/data"
        cp -r "$assets" "$a"
        eval "$edit" || fail "$name: the edit failed"
        # A fresh data directory: the loading enters the bonus game, a first player's first play.
        "$korvo" --frames 300 --seed 5 --data-dir "$work/data" --assets-dir "$a" >"$work/out" 2>"$work/err"
        status=$?
        [ "$status" -eq 1 ] || fail "$name: exit status $status, expected 1"
        grep -q "^korvo: .*$want" "$work/err" || fail "$name: stderr does not say '$want'"
        grep -q "reached at frame" "$work/out" && fail "$name: a mode was reported"
    done
    ;;
unsaved)
    echo "not a directory" >"$work/file"
    "$korvo" --frames 120 --seed 5 --data-dir "$work/file/data" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 1 ] || fail "exit status $status, expected 1"
    grep -q "^korvo: the progress of this run was not saved" "$work/err" || fail "stderr does not say the progress was lost"
    grep -q "120 frames stepped" "$work/out" || fail "the run did not play"
    ;;
*)
    echo "unknown case '$case'"
    exit 2
    ;;
esac
echo "PASS ($case)"
