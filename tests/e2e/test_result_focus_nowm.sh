#!/usr/bin/env bash
# Without a window manager, closing the result box gives the keyboard back to the main window:
# Alt+F4 then closes it at once, with no click first.
# with-xserver: NO_WM=1
set -euo pipefail
. "$(dirname "$0")/window-lib.sh"

start_program
# With no window manager the program takes the keyboard itself once its window shows; keys sent
# before that go to the root window.
wait_focus
open_result_box
xdotool key Return
wait_box_closed
# The input focus is back on the main window, not on the root window.
wait_focus
xdotool key alt+F4
wait_exit
[ "$status" = 0 ] || fail "exit code $status after Alt+F4"
echo "focus back after the result box without a window manager passed"
