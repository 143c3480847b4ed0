#!/usr/bin/env bash
# Without a window manager the window still opens at the origin, Alt+F4 still closes it, and the
# result box still opens centred on the screen.
# with-xserver: NO_WM=1
set -euo pipefail
. "$(dirname "$0")/window-lib.sh"

start_program
sleep 0.5
[ "$(position)" = "0 0" ] || fail "window at $(position)"
xdotool mousemove 400 300
xdotool key alt+F4
wait_exit
[ "$status" = 0 ] || fail "exit code $status after Alt+F4"

# The screen's centre is (640, 512); the box has no frame here.
start_program
sleep 0.5
open_result_box
centred_on_screen "$box" || fail "the box $w x $h at $x, $y is not centred"
kill "$pid"
wait_exit
echo "Alt+F4 and the centred result box without a window manager passed"
