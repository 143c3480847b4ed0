#!/usr/bin/env bash
# The mouse under Wine: a left-button drag by the border follows the pointer across the page
# control and ends at the release; a right-button drag released away from the border carries on
# with no button held until a click on the border; a press on a page button moves nothing; the
# close picture closes only when released over it, and ends the program with exit code 0.
set -euo pipefail
[ -n "${E2E_TRACE:-}" ] && set -x
. "$(dirname "$0")/wine-lib.sh"

start_rebus
xdotool windowactivate --sync "$win" 2>/dev/null || true
expect main "0 0 898 698"

# Left button: from the left border (5, 300), in three long steps over the page control.
drag 1 5 300 500 650 3
wait_position "495 350"
sleep 0.3
[ "$(position)" = "495 350" ] || fail "the window moved on after the release, to $(position)"

# Right button: a steady drag follows; a jump onto the page control and a release there leave
# the drag on, and the window follows the pointer back over the border with no button held.
xdotool mousemove 500 650
sleep 0.1
xdotool mousedown 3
for i in 1 2 3 4 5; do xdotool mousemove $((500 + i)) 650; sleep 0.05; done
wait_position "500 350"
xdotool mousemove 800 650
sleep 0.2
xdotool mouseup 3
sleep 0.2
[ "$(position)" = "500 350" ] || fail "the window followed the pointer over the page control"
xdotool mousemove 505 670
wait_position "500 370"
# A plain click on the border ends it.
xdotool click 1
sleep 0.2
xdotool mousemove 520 680
sleep 0.3
[ "$(position)" = "500 370" ] || fail "the window still follows after the click, at $(position)"

# A press on a page button moves nothing.
drag 1 $((500 + 40)) $((370 + 66)) $((500 + 140)) $((370 + 166)) 5
[ "$(position)" = "500 370" ] || fail "a drag on a page button moved the window to $(position)"

# Back towards the left, where the whole window is on the screen.
drag 1 505 670 105 670 4
wait_position "100 370"

# The close picture: released outside its box, nothing; a right click, nothing; a left click
# beside the picture itself, within its box, ends the program.
drag 1 $((100 + 870)) $((370 + 10)) $((100 + 870)) $((370 + 200)) 3
[ "$(position)" = "100 370" ] || fail "a press on the close picture moved the window to $(position)"
xdotool mousemove $((100 + 870)) $((370 + 10)) click 3
sleep 0.5
ended && fail "the program ended without a left click on the close picture"
xdotool mousemove $((100 + 894)) $((370 + 30)) click 1
wait_exit
[ "$status" -eq 0 ] || fail "exit code $status"
echo "left and right drags as the border asks; the close picture ends it with 0"
