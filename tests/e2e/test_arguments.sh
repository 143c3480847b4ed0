#!/usr/bin/env bash
# The program takes no command-line arguments: Qt's own options (a mirrored layout, another
# style, a style sheet, a window title and place, another platform) change nothing. Started with
# them, the screen shows the window just as after a plain start, pixel for pixel, at the screen's
# origin and titled "rebus".
set -euo pipefail
. "$(dirname "$0")/window-lib.sh"

start_program
until_shot plain row_has_focus plain
kill "$pid"
wait_exit

echo 'QWidget { background: red; font-size: 30px; }' >"$E2E_WORK/red.qss"
options=(-reverse -style fusion -qwindowtitle X -stylesheet "$E2E_WORK/red.qss"
         -qwindowgeometry 400x300+50+60 -platform offscreen)
# with_options PROGRAM: becomes PROGRAM, given those options.
with_options() { exec "$1" "${options[@]}"; }
start_program with_options

title=$(xprop -id "$win" _NET_WM_NAME)
[ "$title" = '_NET_WM_NAME(UTF8_STRING) = "rebus"' ] || fail "the title is $title"
[ "$(position)" = "0 0" ] || fail "the window is at $(position)"
looks_plain() { [ "$(pixels_apart plain "$1")" = 0 ]; }
until_shot options looks_plain options
kill "$pid"
wait_exit
echo "started with ${options[*]}: the same window as a plain start, titled «rebus»"
