#!/usr/bin/env bash
# On a screen of 120 dots per inch the layout grows by the measured height of "0" over 13, while
# the pictures keep their size and the rest of the window shows the button face.
# with-xserver: XVFB_DPI=120
set -euo pipefail
. "$(dirname "$0")/window-lib.sh"

start_program
[ "$(position)" = "0 0" ] || fail "window at $(position)"
size=$(window_size)
# "MS Sans Serif" falls back to DejaVu Sans, whose "0" is 16 pixels high at 14 pixels.
[ "$size" = "1105x859" ] || fail "window size $size"

# The background picture ends at 899, 699; beyond it, below it and in the last column and row
# the window shows the button face. The picture's last row and the row below it show that the
# window is drawn.
picture_ends_at_699() {
    [ "$(colours "$E2E_WORK/scaled.png" 1x1+5+699)" != "212,208,200" ] &&
        [ "$(colours "$E2E_WORK/scaled.png" 200x1+0+700)" = "212,208,200" ]
}
until_shot scaled picture_ends_at_699
[ "$(colours "$E2E_WORK/scaled.png" 1x1+899+40)" != "212,208,200" ] || fail "picture's last column"
[ "$(colours "$E2E_WORK/scaled.png" 1x60+900+0)" = "212,208,200" ] || fail "column 900"
[ "$(colours "$E2E_WORK/scaled.png" 1x859+1104+0)" = "212,208,200" ] || fail "column 1104"

# The close picture moved with its box to x 1063 and keeps its 28 x 25 pixels; a click there
# ends the program.
[ "$(colours "$E2E_WORK/scaled.png" 1x1+1064+26)" = "212,208,200" ] || fail "below the close picture"
xdotool mousemove 1075 10 click 1
wait_exit
[ "$status" = 0 ] || fail "exit code $status"
echo "scaled window checks passed"
