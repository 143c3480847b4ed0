#!/usr/bin/env bash
# Moving the window under Wayland. The program hands a drag to the compositor at its first
# movement, so the window follows the pointer from there on: it ends up moved by the pointer's
# travel less that first movement, a pixel here.
set -euo pipefail
. "$(dirname "$0")/wayland-lib.sh"

start_program

# drag_window BUTTON X Y DX DY STEPS: presses BUTTON at X, Y of the window, moves the pointer by
# DX, DY in STEPS and releases; then expects the window moved by DX, DY, less at most the one
# pixel of the first movement. That first movement goes one pixel right and back until the
# window follows, so that it is never more than a pixel whatever the program's speed.
drag_window() {
    local button=$1 dx=$4 dy=$5 steps=$6 wx wy px py i nudges=0
    read -r wx wy < <(position)
    echo "$button drag from $2, $3 of the window at $wx, $wy by $dx, $dy"
    px=$((wx + $2)) py=$((wy + $3))
    input move "$px" "$py"
    input press "$button"
    eventually follows_nudge ||
        fail "$button drag from $2, $3: the window does not follow the pointer"
    for i in $(seq "$steps"); do
        input move $((px + dx * i / steps)) $((py + dy * i / steps))
    done
    input release "$button"
    local want="$((wx + dx)) $((wy + dy))" lagging="$((wx + dx - 1)) $((wy + dy))" got
    eventually dragged_there || fail "$button drag from $2, $3 by $dx, $dy: window at $got, expected $want"
}
# follows_nudge: moves the pointer of drag_window a pixel right or back; whether the window has left
# its place.
follows_nudge() {
    nudges=$((nudges + 1))
    input move $((px + nudges % 2)) "$py"
    [ "$(position)" != "$wx $wy" ]
}
# dragged_there: whether the window of drag_window is where the drag should have put it.
dragged_there() {
    got=$(position)
    [ "$got" = "$want" ] || [ "$got" = "$lagging" ]
}

# still_there X Y DX DY: a left drag from X, Y of the window that must move nothing.
still_there() {
    local before wx wy
    before=$(position)
    read -r wx wy <<<"$before"
    drag left $((wx + $1)) $((wy + $2)) $((wx + $1 + $3)) $((wy + $2 + $4))
    sleep 0.3
    [ "$(position)" = "$before" ] || fail "a press at $1, $2 moved the window to $(position)"
    kill -0 "$pid" 2>/dev/null || fail "a press at $1, $2 ended the program"
}

# Every band of the background picture, with each button.
#            button X   Y   DX   DY  STEPS
drag_window left   100 10  150  100 10 # the title strip
drag_window left   6   300 -40  -60 10 # the left band
drag_window left   450 690 -60  -90 10 # the bottom band
drag_window left   893 300 -120 30  10 # the right band
drag_window right  300 30  40   30  20
drag_window middle 6   400 -30  20  20
# A fast movement: one jump across the page control and beyond.
drag_window left   200 20  -100 200 1
# Partly off the output, and back.
read -r x y < <(position)
drag_window left   800 10  $((300 - x - 800)) $((5 - y - 10)) 5
read -r x y < <(position)
[ "$x" -lt 0 ] && [ "$y" -lt 0 ] || fail "the window was kept on the output, at $x $y"
drag_window left   800 10  $((200 - x)) $((150 - y)) 5

# A press on a page, on the answer box or in the close picture's box moves nothing.
still_there 400 400 100 50
still_there 400 360 -80 40
still_there 894 30 -300 200

# After all that, the window takes clicks as before: page 2's button shows page 2.
park_pointer
until_shot before shows_page before 1
read -r x y < <(position)
input move $((x + 16 + 85)) $((y + 56 + 12))
input click left
park_pointer
until_shot page2 shows_page page2 2
echo "drag checks passed"
