#!/usr/bin/env bash
# Without a window manager the window still opens at the origin, and Alt+F4 still closes it.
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
echo "Alt+F4 without a window manager passed"
