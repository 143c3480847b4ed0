#!/usr/bin/env bash
# At 120 dots per inch under Wine: the window's font taken to the density measures a "0" 16
# pixels high, so the layout is scaled by 16 / 13 to a client area of 1105 x 859, while the
# pictures keep their own pixels: the background picture ends at column 899.
set -euo pipefail
[ -n "${E2E_TRACE:-}" ] && set -x
. "$(dirname "$0")/wine-lib.sh"

density() {
    wine_run reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}
trap 'density 96; WINEPREFIX=$WINE_GUI_PREFIX wineserver -k 2>/dev/null || true' EXIT
density 120

start_rebus
expect main "0 0 1105 859"
[ "$(window_size)" = "1105x859" ] || fail "the X window is $(window_size)"
# The pale cyan field of the background picture at its last column; beyond it the window's own
# colour.
field_at() { [ "$(colours "$E2E_WORK/scaled.png" "1x1+$1+40")" = "197,242,251" ]; }
until_shot scaled field_at 899
field_at 901 && fail "the background picture was stretched"

key alt+F4
wait_exit
[ "$status" -eq 0 ] || fail "exit code $status"
echo "at 120 dpi: 1105 x 859, the pictures at their own size"
