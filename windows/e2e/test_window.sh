#!/usr/bin/env bash
# The window under Wine: at the screen's origin, 898 x 698, frameless, owned by the application
# window that carries the title and the icon; the focus on the row of page buttons; every page by
# Ctrl+Tab and back round; Tab into a box and Ctrl+Tab with its text selected; Alt+F4 ends it
# with exit code 0.
set -euo pipefail
[ -n "${E2E_TRACE:-}" ] && set -x
. "$(dirname "$0")/wine-lib.sh"

start_rebus
expect main "0 0 898 698"
[ "$(position)" = "0 0" ] && [ "$(window_size)" = "898x698" ] ||
    fail "the X window is at $(position), $(window_size)"
extents=$(xprop -id "$win" _NET_FRAME_EXTENTS | sed -n 's/.* = //p')
[ -z "$extents" ] || [ "$extents" = "0, 0, 0, 0" ] || fail "the window has a frame: $extents"
for check in "main-popup 1" "main-frame 0" "main-appwindow 0" "main-caption Form1" \
             "application-visible 1" "focus SysTabControl32" "page 1"; do
    [ "$(probed "${check% *}")" = "${check#* }" ] || fail "${check% *} is «$(probed "${check% *}")», expected «${check#* }»"
done
# The application window is the one shown on the taskbar, with the title and the icon:
# zero-sized (Wine makes it 1 x 1) at the screen's centre.
app=$(xdotool search --pid "$pid" --name '^rebus$' | head -n1)
[ -n "$app" ] || fail "no X window for the application window"
xprop -id "$app" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the application window has no 32 x 32 icon"
# The main window gets no taskbar button of its own: Wine tells the window manager so.
xprop -id "$win" _NET_WM_STATE WM_TRANSIENT_FOR | grep -Eq 'SKIP_TASKBAR|window id' ||
    fail "the main window asks for a taskbar button: $(xprop -id "$win" _NET_WM_STATE WM_TRANSIENT_FOR)"
read -r ax ay aw ah < <(probed application)
[ "$ax" = 640 ] && [ "$ay" = 512 ] && [ "$aw" -le 1 ] && [ "$ah" -le 1 ] ||
    fail "the application window is at $ax, $ay, $aw x $ah"

# Every page by Ctrl+Tab, each looking different, then round to the first.
last=$(puzzle_count)
xdotool windowactivate --sync "$win" 2>/dev/null || true
shot page1
for page in $(seq 2 "$last") 1; do
    key ctrl+Tab
    expect page "$page"
    [ "$page" = 1 ] && break
    shot "page$page"
    [ "$(pixels_apart "page$page" "page$((page - 1))")" -gt 1000 ] || fail "page $page looks like page $((page - 1))"
done
key ctrl+shift+Tab
expect page "$last"
key ctrl+Tab
expect page 1
expect focus SysTabControl32

# Tab into page 1's box, type, and Ctrl+Tab: page 2's box takes the focus; back round on page 1
# its text is selected whole.
key Tab
expect focus Edit
xdotool type --delay 120 'abc'
key ctrl+Tab
expect page 2
expect focus Edit
key ctrl+shift+Tab
expect page 1
expect focus-selection "0 3"

key alt+F4
wait_exit
[ "$status" -eq 0 ] || fail "exit code $status"
echo "window at 0, 0, 898 x 698, frameless; $last pages; keyboard walk; Alt+F4 ends it with 0"
