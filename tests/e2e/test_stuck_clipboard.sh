#!/usr/bin/env bash
# test_stuck_clipboard.sh STUCK_OWNER: while the clipboard's owner never answers, a paste (Ctrl+V,
# a middle click) leaves the window working: typed letters show at once, a quit signal and the
# close picture end the program at once, and the paste, given up after five seconds, changes
# nothing.
set -euo pipefail
. "$(dirname "$0")/window-lib.sh"
stuck_owner=$1

"$stuck_owner" >"$E2E_WORK/owner.out" &
owner_pid=$!
trap 'kill "$owner_pid" "${pid:-}" 2>/dev/null || true' EXIT
owner_ready() { grep -q ready "$E2E_WORK/owner.out"; }
eventually owner_ready || fail "the stuck owner did not take the clipboard"

answer_band=289x60+300+320
box_x=504 box_y=360
# The width of the text in page 1's answer box, on a fresh screenshot NAME.
text_width() {
    shot "$1"
    answer_text_box "$1" "$answer_band" | cut -dx -f1
}
wider_than() { [ "$(text_width "$2")" -gt "$1" ]; }

# start_typed: starts the program and types "ab" into page 1's answer box; sets width to the
# width of that text.
start_typed() {
    start_program
    xdotool windowactivate --sync "$win" 2>/dev/null || true
    wait_active
    xdotool mousemove "$box_x" "$box_y" click 1
    xdotool type --delay 50 'ab'
    width=0
    eventually wider_than 0 typed || fail "the typed text does not show"
    sleep 0.3
    width=$(text_width typed)
}

# Ctrl+V, then more letters: they show while the paste waits, well before it is given up.
start_typed
xdotool key ctrl+v
asked=$SECONDS
xdotool type --delay 50 'cd'
eventually wider_than "$width" typing || fail "letters typed after the paste do not show"
[ $((SECONDS - asked)) -lt 4 ] || fail "the letters took $((SECONDS - asked)) s to show"
width=$(text_width typing)
# Given up after five seconds: nothing is pasted.
sleep 6
[ "$(text_width late)" = "$width" ] || fail "the box changed after the paste was given up"

# A middle click asks for the primary selection; a quit signal during it ends the program at once.
xdotool mousemove "$box_x" "$box_y" click 2
sleep 0.3
asked=$SECONDS
kill -TERM "$pid"
wait_exit
[ "$status" = 0 ] || fail "exit code $status after SIGTERM during a paste"
[ $((SECONDS - asked)) -lt 4 ] || fail "SIGTERM during a paste took $((SECONDS - asked)) s"

# The close picture during a paste ends it at once too.
start_typed
xdotool key ctrl+v
sleep 0.3
asked=$SECONDS
xdotool mousemove 878 12 click 1
wait_exit
[ "$status" = 0 ] || fail "exit code $status after the close picture during a paste"
[ $((SECONDS - asked)) -lt 4 ] || fail "the close picture during a paste took $((SECONDS - asked)) s"
echo "a paste from a stuck owner blocks nothing and changes nothing"
