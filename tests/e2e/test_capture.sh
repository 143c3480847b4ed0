#!/usr/bin/env bash
# The left button's capture holds while another button is down: a left drag on the border moves
# the window even when a middle or right press on the pages came first.
set -euo pipefail
. "$(dirname "$0")/window-lib.sh"

start_program
sleep 0.5
for button in 2 3; do
    xdotool windowmove "$win" 0 0
    wait_position "0 0"
    xdotool mousemove 150 500 mousedown $button sleep 0.1 mousemove 6 300 sleep 0.1 \
        mousedown 1 sleep 0.1 mousemove 16 310 sleep 0.1 mousemove 26 320 sleep 0.1 mouseup 1 \
        sleep 0.1 mouseup $button
    wait_position "20 20"
done
kill "$pid"
