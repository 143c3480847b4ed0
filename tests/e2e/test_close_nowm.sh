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
read -r x y w h < <(outer_geometry "$box")
[ $((2 * x + w - 1280)) -ge -1 ] && [ $((2 * x + w - 1280)) -le 1 ] &&
    [ $((2 * y + h - 1024)) -ge -1 ] && [ $((2 * y + h - 1024)) -le 1 ] ||
    fail "the box $w x $h at $x, $y is not centred"
kill "$pid"
wait_exit
echo "Alt+F4 and the centred result box without a window manager passed"
