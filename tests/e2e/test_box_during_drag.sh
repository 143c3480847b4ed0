#!/usr/bin/env bash
# A box opened and closed during a right-button drag: the right button held no capture, so the
# drag goes on, and the window follows the cursor over the background as before.
set -euo pipefail
. "$(dirname "$0")/window-lib.sh"

start_program
sleep 0.5
xdotool windowmove "$win" 0 0
wait_position "0 0"
xdotool mousemove 100 10 mousedown 3 sleep 0.1
open_result_box
xdotool key Return
wait_box_closed
sleep 0.2
xdotool mousemove 105 15 sleep 0.1 mousemove 110 20
wait_position "10 10"
xdotool mouseup 3
kill "$pid"
