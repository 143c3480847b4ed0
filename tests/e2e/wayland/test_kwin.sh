#!/usr/bin/env bash
# The window under KDE's compositor, asked through KWin's scripting (no input devices here):
# where it opens, its caption, and KWin's close ending the program with exit code 0.
# with-compositor: COMPOSITOR=kwin
set -euo pipefail
. "$(dirname "$0")/wayland-lib.sh"

start_program
read -r x y w h full caption < <(windows)
[ "$caption" = rebus ] || fail "the window's caption is «$caption»"
# KWin centres a new window: (191, 163) for 898 x 698 on 1280 x 1024, and draws no frame.
[ "$x $y $w $h $full" = "191 163 898 698 false" ] || fail "the window is $w x $h at $x, $y"
[ "$(windows | wc -l)" = 1 ] || fail "more than one window: $(windows)"

kwin_script 'windows.forEach(function (c) { c.closeWindow(); });' >/dev/null
wait_exit
[ "$status" = 0 ] || fail "exit code $status after KWin closed the window"
echo "kwin_wayland: the window $w x $h at $x, $y, captioned «$caption», closed by KWin"
