#!/usr/bin/env bash
# The result box under a window manager: its frame centred on the screen, its caption shown in
# full in the title bar beside the buttons, and a fixed frame that offers no resize or maximise.
set -euo pipefail
. "$(dirname "$0")/window-lib.sh"

# title_text NAME WINDOW: the title text of a window's title bar, its white letters between the
# icon and the buttons, cropped to them, as $E2E_WORK/NAME.png; succeeds once the window manager
# shows them, as it does in the active window's title bar.
title_text() {
    local x y w h
    read -r x y w h < <(outer_geometry "$2")
    shot "$1-screen"
    convert "$E2E_WORK/$1-screen.png" -crop "$((w - 24 - 64))x18+$((x + 24))+$((y + 1))" +repage \
        -fuzz 10% -fill black +opaque white -trim +repage "$E2E_WORK/$1.png"
    [ "$(identify -format %h "$E2E_WORK/$1.png")" -gt 5 ]
}

# For comparison, the same caption in the title bar of a window wide enough for it (xmessage sets
# no process id on its window: it is found by its title, before the program starts).
xmessage -title rebus -geometry 400x60+100+100 'wide' &
reference=$!
reference_shown() {
    wide=$(xdotool search --onlyvisible --name "^rebus$" 2>/dev/null | head -n1 || true)
    [ -n "$wide" ]
}
eventually reference_shown || fail "no reference window"
eventually title_text wide "$wide" || fail "the reference window's title bar shows no title"
kill "$reference"

start_program
open_result_box

# The whole frame is centred: the screen's centre is (640, 512).
eventually centred_on_screen "$box" || fail "the box's frame $w x $h at $x, $y is not centred"

# The caption shows in full: the same letters as in the wide window's title bar.
eventually title_text box "$box" || fail "the box's title bar shows no title"
[ "$(identify -format %wx%h "$E2E_WORK/box.png")" = "$(identify -format %wx%h "$E2E_WORK/wide.png")" ] ||
    fail "the caption is cut: $(identify -format %wx%h "$E2E_WORK/box.png") of $(identify -format %wx%h "$E2E_WORK/wide.png")"
differ=$(text_diff "$E2E_WORK/box.png" "$E2E_WORK/wide.png")
[ "$differ" -le 4 ] || fail "the caption differs from «rebus» in $differ pixels"

# A fixed frame: the window manager may move and close it, not resize or maximise it.
actions=$(xprop -id "$box" _NET_WM_ALLOWED_ACTIONS)
for action in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
    grep -qw "_NET_WM_ACTION_$action" <<<"$actions" && fail "the box may $action: $actions"
done
grep -qw _NET_WM_ACTION_CLOSE <<<"$actions" || fail "the box cannot be closed: $actions"

xdotool key Return
kill "$pid"
wait_exit
echo "the result box: frame $w x $h centred at $(((2 * x + w) / 2)), $(((2 * y + h) / 2)),"\
    "caption in full"
