#!/usr/bin/env bash
# The keyboard walk under Wayland: Ctrl+Tab and Ctrl+Shift+Tab round the pages, Tab through a
# page, Cyrillic typed into an answer box, Space on the answer button, and the result box: modal,
# with its caption and text, closed by Enter.
set -euo pipefail
. "$(dirname "$0")/wayland-lib.sh"
last_page=$(puzzle_count) # the result button's page

# open_box NAME: waits for the result box after Return on the result button; checks its caption
# and keeps its text line as $E2E_WORK/NAME.png.
open_box() {
    box=
    eventually box_shown || fail "no result box"
    local title
    title=$(node "$box" | jq -r .name)
    [ "$title" = rebus ] || fail "the result box's caption is «${title}»"
    park_pointer
    # The text is the only thing in the upper half of the box.
    read -r bx by < <(position "$box")
    read -r bw bh < <(window_size "$box" | tr x ' ')
    until_shot "$1-screen" crop "$1-screen" "${bw}x$((bh / 2))+$bx+$by" "$1-half"
    convert "$E2E_WORK/$1-half.png" -fuzz 20% -trim +repage "$E2E_WORK/$1.png"
}

# box_shown: whether a second window of the program, the result box, is there with its size; sets
# box to it.
box_shown() {
    box=$(windows | awk -v main="$win" '$1 != main { print $1; exit }')
    [ -n "$box" ] && has_size "$box"
}

# close_box: Enter closes the box and leaves the program running.
close_box() {
    input key Return
    eventually main_window_alone || fail "Enter did not close the box"
    kill -0 "$pid" || fail "the program ended"
}
main_window_alone() { [ "$(windows | wc -l)" = 1 ]; }

# top_window: the compositor's id of the program's window drawn over its others, the one with
# the keyboard marked with a star.
top_window() {
    swaymsg -t get_tree | jq -r --argjson pid "$pid" '[.. | objects | select(.type? == "workspace")
        | .floating_nodes[] | select(.pid == $pid)] | last | "\(.id)\(if .focused then "*" else "" end)"'
}
# box_on_top: whether a window other than the main one is over it with the keyboard.
box_on_top() {
    local top
    top=$(top_window)
    [ "${top%\*}" != "$win" ] && [ "${top: -1}" = "*" ]
}

# The Wayland requests are logged, to see what the box tells the compositor.
WAYLAND_DEBUG=client start_program
wait_active
read -r x y < <(position)
main_toplevel=$(sed -n 's/.*get_toplevel(new id xdg_toplevel@\([0-9]*\)).*/\1/p' "$E2E_WORK/stderr.log" |
    head -n1)

# From the row of page buttons Ctrl+Shift+Tab goes round to the last page and leaves the focus on the
# row, from where Shift+Tab reaches the page's last control, the result button.
input key ctrl+shift+Tab
until_shot lastpage shows_page lastpage "$last_page"
input key shift+Tab
input key Return
open_box start

# The box is modal: a click on the main window's page buttons changes no page. sway gives that
# window the keyboard all the same and raises it over the box, although it knows the box belongs
# to it: the box comes back on top, with the keyboard, where Return closes it.
box_on_top || fail "the box opened below the main window: $(top_window)"
input move $((x + 16 + 30)) $((y + 56 + 12))
input click left
sleep 0.3
park_pointer
eventually box_on_top || fail "after a click on the main window the box stays below it"
shot modal
[ "$(windows | wc -l)" = 2 ] || fail "the box went away"
grep -Eq "xdg_toplevel@[0-9]+\.set_parent\(xdg_toplevel@$main_toplevel\)" "$E2E_WORK/stderr.log" ||
    fail "the box does not tell the compositor which window it belongs to"
close_box
# The box covered part of the page: with it gone, the last page shows still.
until_shot modal-after shows_page modal-after "$last_page"

# Ctrl+Tab leaves the last page for page 1, and the focus that was on the result button goes to page 1's
# answer box; the answer, then Tab to the answer button and Space.
input key ctrl+Tab
until_shot page1 shows_page page1 1
input type таблица
input key Tab
verdict_band=400x31+$((x + 370))+$((y + 381))
shot before
! shows_verdict before "$verdict_band" || fail "a verdict shows before the answer: $verdict"
input key space
until_shot verdict shows_verdict verdict "$verdict_band"
verdict_is_right

# Ctrl+Shift+Tab from page 1 shows the last page with the focus in its answer box; two Tabs more reach
# the result button, which now shows one point.
input key ctrl+shift+Tab
until_shot lastpage-again shows_page lastpage-again "$last_page"
input key Tab
input key Tab
input key Return
open_box total
reads_total_1 "$E2E_WORK/total.png" "$E2E_WORK/start.png"
close_box
echo "ok: «правильно» ($verdict); «Всего:1» in a box captioned «rebus» ($same pixels off, $other"\
    "for the start's box), closed by Enter"
