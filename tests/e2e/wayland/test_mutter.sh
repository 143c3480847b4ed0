#!/usr/bin/env bash
# The window and the result box under GNOME's compositor: where it puts them (the box as a modal
# dialog over the window), the box's own title bar (mutter draws none: one close button, nothing
# to minimise or maximise), the keyboard after a click on the blocked main window (mutter leaves
# it with the modal box, and Enter closes the box), moving the box by its title bar and closing it
# with its close button, and the close picture ending the program.
# with-compositor: COMPOSITOR=mutter
set -euo pipefail
. "$(dirname "$0")/wayland-lib.sh"
last_page=$(puzzle_count) # the result button's page

# The Wayland traffic is logged, to see which window has the keyboard.
WAYLAND_DEBUG=client start_program
read -r x y < <(position)
# mutter centres a new window on the screen: (191, 163) for 898 x 698 on 1280 x 1024.
[ $((2 * x + 898 - 1280)) -ge -2 ] && [ $((2 * x + 898 - 1280)) -le 2 ] ||
    fail "the window at $x, $y is not centred across the screen"
wait_active
# Under load, mutter now and then loses the first key sent after the window took the keyboard: it
# is sent again while the first page still shows.
for _ in 1 2 3; do
    input key ctrl+shift+Tab
    sleep 1
    shot lastpage
    shows_page lastpage 1 || break
done
until_shot lastpage shows_page lastpage "$last_page"
input key shift+Tab
input key Return

# The box, marked modal, is placed by mutter as a modal dialog over the main window: centred
# across it, with twice as much room below it as above (with its own title bar). It is
# the largest part of the screen that changed: focus frames on the main window change too.
largest_only=1
appeared lastpage box
read -r bw bh bx by <<<"$found"
[ "$bw" -lt 400 ] && [ "$bh" -lt 200 ] || fail "the box is $bw x $bh"
across=$((2 * bx + bw - 2 * x - 898)) down=$((3 * (by - y) - (698 - bh)))
[ "$across" -ge -2 ] && [ "$across" -le 2 ] && [ "$down" -ge -3 ] && [ "$down" -le 3 ] ||
    fail "the box ($bw x $bh at $bx, $by) is not placed over the window at $x, $y as a dialog"

# The box draws its title bar itself, inside its 3-pixel frame: the caption colours of an active
# window (dark blue at the left) and a single button face, at the right end. Qt's own title bar
# (grey, with minimise and maximise beside the close button) or another button fails this.
# title_bar SHOT W H X Y: checks the title bar of the box at W x H at X, Y; sets close_x and close_y
# to the middle of its button.
title_bar() {
    local shot=$1 w=$2 x=$4 y=$5 left faces first last
    left=$(convert "$E2E_WORK/$shot.png" -crop "1x1+$((x + 4))+$((y + 6))" -depth 8 txt:- |
        sed -n 's/.*#\([0-9A-F]\{6\}\).*/\1/p')
    [ $((16#${left:4:2} - 16#${left:0:2})) -ge 64 ] ||
        fail "the box's title bar starts with #$left, not with an active caption's dark blue"
    # The button faces on the bar's fourth row, above the close button's cross: runs of the
    # classic face colour, as "FIRST LAST".
    faces=$(convert "$E2E_WORK/$shot.png" -crop "$((w - 6))x1+$((x + 3))+$((y + 6))" -depth 8 \
                txt:- |
        awk -F'[,: ]+' 'NR > 1 {
                face = $0 ~ /#D[3-5]D[0-2]C[7-9]/
                if (face && !run) start = $1
                if (!face && run && $1 - start >= 6) print start, $1 - 1
                run = face }
             END { if (run) print start, $1 }')
    [ "$(echo "$faces" | wc -l)" = 1 ] && [ -n "$faces" ] ||
        fail "the box's title bar shows $(echo "$faces" | grep -c .) buttons, not one:" \
            "${faces//$'\n'/; }"
    read -r first last <<<"$faces"
    [ $((w - 6 - last)) -le 6 ] && [ $((last - first)) -ge 8 ] ||
        fail "the one button of the box's title bar, at $first to $last of $((w - 6))," \
            "is no close button"
    close_x=$((x + 3 + (first + last) / 2)) close_y=$((y + 3 + 8))
}
title_bar box "$bw" "$bh" "$bx" "$by"

# A click on the main window, away from the box, changes nothing there and leaves the keyboard with
# the box, which mutter knows to be modal; Enter then closes the box.
input move $((x + 300)) $((y + 300))
input click left
sleep 0.3
box_surface=$(sed -n 's/.*get_gtk_surface(new id [^,]*, \(wl_surface@[0-9]*\)).*/\1/p' \
    "$E2E_WORK/stderr.log" | tail -n1)
[ -n "$box_surface" ] || fail "the box did not mark itself modal"
keyboard=$(sed -n 's/.*wl_keyboard@[0-9]*\.enter([0-9]*, \(wl_surface@[0-9]*\),.*/\1/p' \
    "$E2E_WORK/stderr.log" | tail -n1)
[ "$keyboard" = "$box_surface" ] ||
    fail "after a click on the main window the keyboard is on $keyboard, not on the box"
input key Return
gone() { shot closed && [ "$(changed box closed)" = "$bw $bh $bx $by" ]; }
eventually gone || fail "Enter after a click on the main window did not close the box"
kill -0 "$pid" 2>/dev/null || fail "the program ended"

# The button that showed the box has the keyboard again: Return shows the box once more. A drag on
# its title bar, beside the button, moves it with the pointer, and its close button closes it.
input key Return
appeared closed box2
read -r bw bh bx by <<<"$found"
title_bar box2 "$bw" "$bh" "$bx" "$by"
drag left $((bx + 20)) $((by + 10)) $((bx + 120)) $((by + 60))
moved() {
    shot moved
    read -r mw mh mx my < <(changed closed moved)
    [ "$mw $mh $mx $my" = "$bw $bh $((bx + 100)) $((by + 50))" ]
}
eventually moved ||
    fail "a drag on the title bar left the box ($bw x $bh at $bx, $by) at $mw x $mh at $mx, $my"
title_bar moved "$bw" "$bh" "$mx" "$my"
input move "$close_x" "$close_y"
input click left
gone() { shot closed2 && [ "$(changed moved closed2)" = "$bw $bh $mx $my" ]; }
eventually gone || fail "the close button of the box's title bar did not close it"
kill -0 "$pid" 2>/dev/null || fail "the program ended"

# The close picture ends the program with exit code 0.
input move $((x + 867)) $((y + 5))
input click left
wait_exit
[ "$status" = 0 ] || fail "exit code $status after the close picture"
echo "mutter: the window at $x, $y, the box $bw x $bh at $bx, $by with its own title bar; the" \
    "keyboard stays with it after a click on the main window, Enter closes it, its title bar" \
    "moves it and its close button closes it"
