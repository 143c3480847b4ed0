#!/usr/bin/env bash
# The main window under a window manager: place, size, frame, what the window manager may do with
# it, title, icon, edge colours, the drag by the background picture, the close picture and Alt+F4.
set -euo pipefail
. "$(dirname "$0")/window-lib.sh"

start_program
sleep 0.5

# At the screen's origin, 898 x 698, no frame.
[ "$(position)" = "0 0" ] || fail "window at $(position)"
size=$(window_size)
[ "$size" = "898x698" ] || fail "window size $size"
extents=$(xprop -id "$win" _NET_FRAME_EXTENTS)
[ "$extents" = "_NET_FRAME_EXTENTS(CARDINAL) = 0, 0, 0, 0" ] || fail "frame: $extents"

# The window manager may neither move, resize nor maximise it: the size is fixed, and none of these
# is among the actions it allows.
hints=$(xprop -id "$win" WM_NORMAL_HINTS)
grep -q 'minimum size: 898 by 698' <<<"$hints" && grep -q 'maximum size: 898 by 698' <<<"$hints" ||
    fail "no fixed size: $hints"
actions=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS)
for action in MOVE RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
    grep -qw "_NET_WM_ACTION_$action" <<<"$actions" && fail "the window manager may $action it: $actions"
done
for action in MINIMIZE CLOSE; do
    grep -qw "_NET_WM_ACTION_$action" <<<"$actions" || fail "the window manager may not $action it"
done
# Alt + left drag (the window manager's move) and Alt + right drag (its resize) do nothing; the
# program's own drag afterwards moves the window by exactly its own travel.
xdotool keydown alt
drag 1 400 400 500 500
drag 3 800 600 900 700
xdotool keyup alt
drag 1 100 10 150 40
wait_position "50 30"
size=$(window_size)
[ "$size" = "898x698" ] || fail "window size $size after the Alt-drags"
drag 1 150 40 100 10
wait_position "0 0"

# One taskbar entry, with the application title and the icon; "Form1" nowhere.
name=$(xprop -id "$win" _NET_WM_NAME)
[ "$name" = '_NET_WM_NAME(UTF8_STRING) = "rebus"' ] || fail "title: $name"
xprop -id "$win" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "no 32 x 32 icon"
clients=$(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*' | wc -l)
[ "$clients" = 1 ] || fail "$clients windows in the client list"
if xdotool search --name 'Form1' >/dev/null 2>&1; then fail "a window is named Form1"; fi
xprop -id "$win" | grep -q 'Form1' && fail "Form1 among the window's properties"

# The last column and row show the button face, as the whole band beside the picture does.
shot start
[ "$(colours "$E2E_WORK/start.png" 1x698+897+0)" = "212,208,200" ] || fail "column 897"
[ "$(colours "$E2E_WORK/start.png" 898x1+0+697)" = "212,208,200" ] || fail "row 697"
[ "$(colours "$E2E_WORK/start.png" 1x1+896+696)" != "212,208,200" ] || fail "picture missing"

# A left drag on the title strip moves the window by the pointer's travel.
drag 1 100 10 250 110
wait_position "150 100"
# A fast drag: one jump across the page control and beyond, then the release there.
drag 1 160 110 700 800 1
wait_position "690 790"
# Back, to keep the window on the screen.
drag 1 700 800 100 100 5
wait_position "90 90"
# The right button drags too, in small steps over the background picture.
drag 3 100 100 140 130 20
wait_position "130 120"
drag 3 140 130 100 100 20
wait_position "90 90"

# A press in the close box beside the picture drags nothing (and, released outside, closes
# nothing).
drag 1 $((90 + 894)) $((90 + 30)) 600 500
wait_position "90 90"
kill -0 "$pid" || fail "the program ended"
# So does a press on the page control.
drag 1 400 400 500 450
wait_position "90 90"

# A click on the close picture ends the program with exit code 0.
xdotool mousemove $((90 + 875)) $((90 + 10)) click 1
wait_exit
[ "$status" = 0 ] || fail "exit code $status after the close picture"

# Alt+F4 takes the same path.
start_program
sleep 0.5
xdotool windowactivate --sync "$win" 2>/dev/null || true
xdotool key alt+F4
wait_exit
[ "$status" = 0 ] || fail "exit code $status after Alt+F4"
echo "window checks passed"
