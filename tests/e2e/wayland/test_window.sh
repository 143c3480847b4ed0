#!/usr/bin/env bash
# The main window under Wayland: size, frame, title and app_id, what it shows at the start, where
# the keyboard focus starts, and the ways to close it.
set -euo pipefail
. "$(dirname "$0")/wayland-lib.sh"

start_program

# 898 x 698, and nothing drawn around it: the compositor draws no border ("csd": the client
# decorates itself), and the program draws none of its own.
[ "$(window_size)" = 898x698 ] || fail "window size $(window_size)"
read -r title app_id border rect < <(node |
    jq -r '"\(.name) \(.app_id) \(.border) \(.rect.width)x\(.rect.height)"')
[ "$title" = rebus ] || fail "title «${title}»"
[ "$app_id" = rebus ] || fail "app_id «${app_id}»"
[ "$border" = csd ] && [ "$rect" = 898x698 ] || fail "a frame around the window: $border, $rect"
[ "$(windows | wc -l)" = 1 ] || fail "more than one window: $(windows)"

# Page 1 at the start, and the background picture from the window's corner: its title strip,
# not a title bar, then the button face in the last column and row.
park_pointer
until_shot start shows_page start 1
read -r x y < <(position)
[ "$(colours "$E2E_WORK/start.png" 1x1+$((x + 896))+$((y + 696)))" != "212,208,200" ] ||
    fail "the picture does not reach 896, 696"
[ "$(colours "$E2E_WORK/start.png" 1x698+$((x + 897))+$y)" = "212,208,200" ] || fail "column 897"
[ "$(colours "$E2E_WORK/start.png" 898x1+$x+$((y + 697)))" = "212,208,200" ] || fail "row 697"

# The focus starts on the row of page buttons: its focus rectangle goes with Tab (to the answer
# box) and comes back with Shift+Tab. It shows once the compositor has given the window the
# keyboard, which may come after the first drawing.
until_shot focus row_has_focus focus
input key Tab
until_shot tab eval '! row_has_focus tab'
input key shift+Tab
until_shot back row_has_focus back

# A press on the close picture released outside it closes nothing; a click on it ends the
# program with exit code 0. (The two presses lie apart, so that the second is no double click.)
input move $((x + 885)) $((y + 20))
input press left
input move $((x + 700)) $((y + 300))
input release left
sleep 0.3
kill -0 "$pid" 2>/dev/null || fail "the program ended when the press left the close picture"
input move $((x + 867)) $((y + 5))
input click left
wait_exit
[ "$status" = 0 ] || fail "exit code $status after the close picture"

# So does a click in the close picture's box beside the picture itself.
start_program
read -r x y < <(position)
input move $((x + 894)) $((y + 30))
input click left
wait_exit
[ "$status" = 0 ] || fail "exit code $status after a click beside the close picture"

# So do the compositor's close of the window and Alt+F4.
start_program
swaymsg "[con_id=$win] kill" >/dev/null
wait_exit
[ "$status" = 0 ] || fail "exit code $status after the compositor closed the window"
start_program
wait_active
input key alt+F4
wait_exit
[ "$status" = 0 ] || fail "exit code $status after Alt+F4"
echo "window checks passed"
