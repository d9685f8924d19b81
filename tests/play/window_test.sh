#!/bin/bash
# The real program in a real window: it reaches the menu, answers a click and quits cleanly, and without its
# assets it says so and exits. Run under xvfb-run, with the build folder as the argument.
set -euo pipefail
build=$1
work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null; rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null

fail() {
    echo "$1" >&2
    cat "$work/log" >&2
    exit 1
}

# Repeats a command until the game has logged the text.
until_logged() {
    local text=$1
    shift
    for _ in $(seq 120); do
        grep -q "$text" "$work/log" && return
        kill -0 "$game" 2>/dev/null || fail "the game ended before $text"
        "$@"
        sleep 0.25
    done
    fail "the game never logged $text"
}

mkdir "$work/save"
echo '{"Guide1": 1, "FirstTimeBattle": 1}' >"$work/save/save.json"
"$build/kavren" --save-dir "$work/save" 2>"$work/log" &
game=$!
until_logged loadResourceFinish true

# The driver knows where the button is in a window of this size.
window=$(xdotool search --sync --name '^Kavren$')
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r x y w h < <(printf 'frames 120\nui\n' | "$build/kavren-drive" --size "${WIDTH}x${HEIGHT}" |
    grep -o '/StartButton","rect":[^]]*' | head -n 1 | tr -cs '0-9' ' '; echo)
until_logged clickStart xdotool mousemove --window "$window" $((x + w / 2)) $((y + h / 2)) click 1

kill -TERM "$game"
wait "$game" || fail "the game did not quit cleanly"
game=
grep -q '"Vigor": 15' "$work/save/save.json" || fail "the run's stamina was not saved"

cp "$build/kavren" "$work"
status=0
timeout 60 "$work/kavren" --save-dir "$work/save" 2>"$work/log" || status=$?
[ "$status" = 1 ] && grep -q 'Assets/GameMain/' "$work/log" || fail "missing assets gave status $status"
