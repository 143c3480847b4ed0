# The window and the result box as a desktop's own window manager treats them (sourced by
# test_desktop_*.sh, each under its manager): place, size and frame, full screen and maximising
# refused, the drag, the box centred with its frame, its title as the manager shows it, its
# modality, the box coming back when minimised, the keyboard back with the box after a click on
# the main window, Enter closing it, its one taskbar entry, and the three ways of ending the
# program.
. "$(dirname "$0")/window-lib.sh"

start_program
xdotool windowactivate --sync "$win" 2>/dev/null || true

# At the screen's origin, 898 x 698, no frame, a fixed size in the size hints.
wait_position "0 0"
[ "$(window_size)" = 898x698 ] || fail "window size $(window_size)"
extents=$(xprop -id "$win" _NET_FRAME_EXTENTS | sed -n 's/.* = //p')
[ -z "$extents" ] || [ "$extents" = "0, 0, 0, 0" ] || fail "a frame round the window: $extents"
hints=$(xprop -id "$win" WM_NORMAL_HINTS)
grep -q 'minimum size: 898 by 698' <<<"$hints" && grep -q 'maximum size: 898 by 698' <<<"$hints" ||
    fail "no fixed size: $hints"

# in_state STATE: whether the manager has put the window in _NET_WM_STATE_STATE.
in_state() { xprop -id "$win" _NET_WM_STATE | grep -qw "_NET_WM_STATE_$1"; }
# at_home: whether the window is where it opened, at its own size, in neither refused state.
at_home() {
    [ "$(position)" = "0 0" ] && [ "$(window_size)" = 898x698 ] &&
        ! in_state FULLSCREEN && ! in_state MAXIMIZED_HORZ && ! in_state MAXIMIZED_VERT
}
# Asked by the manager's own means for full screen and for maximising, the window stays as it is
# (a manager that grants it first is put back by the program).
for request in fullscreen maximized_vert,maximized_horz; do
    wmctrl -i -r "$win" -b "add,$request"
    sleep 0.5
    eventually at_home ||
        fail "after «$request» the window is $(window_size) at $(position): $(xprop -id "$win" _NET_WM_STATE)"
done

# The drag on the title strip moves it by the pointer's travel, and back.
drag 1 100 10 150 40
wait_position "50 30"
drag 1 150 40 100 10
wait_position "0 0"

open_result_box
# The whole frame is centred on the screen, the manager's title bar included.
eventually centred_on_screen "$box" || fail "the box's frame $w x $h at $x, $y is not centred"
xprop -id "$box" _NET_WM_STATE | grep -qw _NET_WM_STATE_MODAL || fail "the box is not modal"
# It belongs to the main window and asks to be left off the taskbar: the program keeps one entry.
[ "$(xprop -id "$box" WM_TRANSIENT_FOR | sed -n 's/.*# //p')" = "$(printf '0x%x' "$win")" ] ||
    fail "the box belongs to $(xprop -id "$box" WM_TRANSIENT_FOR), not to the main window"
xprop -id "$box" _NET_WM_STATE | grep -qw _NET_WM_STATE_SKIP_TASKBAR ||
    fail "the box asks for a taskbar entry: $(xprop -id "$box" _NET_WM_STATE)"
shot "box-$E2E_WM"
# Its title, as the program gives it and as the manager shows it (KWin numbers a second window of
# a program whose title another of its windows has: see the README).
title=$(xprop -id "$box" _NET_WM_NAME)
[ "$title" = '_NET_WM_NAME(UTF8_STRING) = "rebus"' ] || fail "the box's title: $title"
shown=$(LC_ALL=C.UTF-8 xprop -id "$box" _NET_WM_VISIBLE_NAME 2>/dev/null | sed -n 's/.* = "\(.*\)"$/\1/p')
shown=${shown:-rebus}

# Minimised by the manager, the box comes back with the keyboard.
xdotool windowminimize "$box"
sleep 0.5
box_with_keyboard() {
    xwininfo -id "$box" 2>/dev/null | grep -q IsViewable && [ "$(xdotool getwindowfocus)" = "$box" ]
}
eventually box_with_keyboard || fail "minimised, the box stays away: $(xprop -id "$box" _NET_WM_STATE)"

# A click on the blocked main window leaves the keyboard with the box, where Enter closes it.
xdotool mousemove 300 300 click 1
sleep 0.5
eventually box_with_keyboard || fail "after a click on the main window the keyboard is on $(xdotool getwindowfocus)"
xdotool key Return
wait_box_closed
kill -0 "$pid" || fail "the program ended with the box"

# The close picture ends the program with exit code 0; so do Alt+F4 and the manager's close.
xdotool mousemove 875 10 click 1
wait_exit
[ "$status" = 0 ] || fail "exit code $status after the close picture"
start_program
xdotool windowactivate --sync "$win" 2>/dev/null || true
xdotool key alt+F4
wait_exit
[ "$status" = 0 ] || fail "exit code $status after Alt+F4"
start_program
wmctrl -i -c "$win"
wait_exit
[ "$status" = 0 ] || fail "exit code $status after the manager's close"
echo "$E2E_WM: the window fixed at the origin, the box centred ($w x $h at $x, $y) titled «$shown»"
