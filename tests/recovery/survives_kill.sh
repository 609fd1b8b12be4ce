#!/bin/sh
# The real editor, offscreen with its own settings and state folders: an edit made through a
# test script survives SIGKILL (the copy written a few seconds after the edit) and SIGTERM
# (the copy written as the program ends), and the next start offers it with the edit in it.
# Usage: survives_kill.sh PATH/TO/norvik
set -eu
norvik=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export NORVIK_SETTINGS="$work/Norvik.ini"
export XDG_STATE_HOME="$work/state"
recovery="$XDG_STATE_HOME/norvik/recovery"
cat > "$NORVIK_SETTINGS" <<INI
[Directories]
Missions=$work
X-W=$work
NORVIK=$work
[Options]
OpenProgWith=1
INI

fail() { echo "FAIL: $*"; cat "$work"/*.out 2>/dev/null; exit 1; }

# Waits up to 20 s for the file to hold the text.
wait_for() {
    n=0
    until grep -q "$2" "$1" 2>/dev/null; do
        n=$((n + 1))
        [ $n -le 200 ] || fail "no \"$2\" in $1"
        sleep 0.1
    done
}

# Starts the editor with the script's edit, ends it with the signal once the edit is in
# (and, for SIGKILL, once its copy is), then starts it again and recovers.
run_case() {
    signal=$1 name=$2
    printf 'name 0 %s\n' "$name" > "$work/edit.script"
    "$norvik" --test-script "$work/edit.script" > "$work/edit.out" 2>&1 &
    pid=$!
    wait_for "$work/edit.out" "script done"
    if [ "$signal" = KILL ]; then
        wait_for "$recovery/mission-$pid.recovery" "$name"
    fi
    kill -"$signal" "$pid"
    wait "$pid" || true
    [ -f "$recovery/mission-$pid.recovery" ] || fail "no copy after SIG$signal"

    printf 'answer Recover\nshow 0\nquit\n' > "$work/recover.script"
    "$norvik" --test-script "$work/recover.script" > "$work/recover.out" 2>&1 &
    again=$!
    n=0
    while kill -0 "$again" 2>/dev/null; do
        n=$((n + 1))
        [ $n -le 200 ] || { kill -KILL "$again"; fail "the second start did not end"; }
        sleep 0.1
    done
    wait "$again" || fail "the second start failed"
    grep -q "asked: Norvik did not close properly. Recover the unsaved changes to an unnamed mission" "$work/recover.out" ||
        fail "no recovery offered after SIG$signal"
    grep -q "^0 $name changed Unnamed" "$work/recover.out" || fail "the edit was not recovered after SIG$signal"
    [ ! -e "$recovery/mission-$pid.recovery" ] || fail "the recovered copy is still there"
    # The clean exit of the second run left nothing behind.
    [ -z "$(ls "$recovery")" ] || fail "copies left: $(ls "$recovery")"
    rm -f "$work"/*.out
}

run_case KILL Kilo
run_case TERM Tango
echo ok
