#!/usr/bin/env bash
# The window and the result box under GNOME's compositor: where it puts them (the box as a modal
# dialog over the window), the keyboard after a click on the blocked main window (mutter leaves it
# with the modal box, and Enter closes the box), and the close picture ending the program.
# with-compositor: COMPOSITOR=mutter
set -euo pipefail
. "$(dirname "$0")/wayland-lib.sh"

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
    shot page6
    shows_page page6 1 || break
done
until_shot page6 shows_page page6 6
input key shift+Tab
input key Return

# The box, marked modal, is placed by mutter as a modal dialog over the main window: centred
# across it, with twice as much room below it as above (with the title bar that Qt draws). It is
# the largest part of the screen that changed: focus frames on the main window change too.
largest_only=1
appeared page6 box
read -r bw bh bx by <<<"$found"
[ "$bw" -lt 400 ] && [ "$bh" -lt 200 ] || fail "the box is $bw x $bh"
across=$((2 * bx + bw - 2 * x - 898)) down=$((3 * (by - y) - (698 - bh)))
[ "$across" -ge -2 ] && [ "$across" -le 2 ] && [ "$down" -ge -3 ] && [ "$down" -le 3 ] ||
    fail "the box ($bw x $bh at $bx, $by) is not placed over the window at $x, $y as a dialog"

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

# The close picture ends the program with exit code 0.
input move $((x + 867)) $((y + 5))
input click left
wait_exit
[ "$status" = 0 ] || fail "exit code $status after the close picture"
echo "mutter: the window at $x, $y, the box $bw x $bh at $bx, $by; the keyboard stays with it" \
    "after a click on the main window, and Enter closes it"
