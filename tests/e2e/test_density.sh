#!/usr/bin/env bash
# Densities that no real screen has, from the X resources or from QT_FONT_DPI, scale the window
# as the nearest density kept does; Qt's own scale factors change nothing, so the layout's
# scaling is the only one. Every start shows its window and ends with Alt+F4.
set -euo pipefail
. "$(dirname "$0")/window-lib.sh"

# size_with XFT_DPI [VAR=VALUE...]: the window's size, started with that Xft.dpi (none if empty)
# and those variables; then closes it. With RESULT_BOX set, also opens the result box and checks
# that it fits on the screen.
size_with() (
    set_xft_dpi "$1"
    shift
    [ $# -eq 0 ] || export "$@"
    start_program
    size=$(window_size)
    if [ -n "${RESULT_BOX:-}" ]; then
        open_result_box
        IFS=x read -r w h < <(window_size "$box")
        [ "$w" -lt 1280 ] && [ "$h" -lt 1024 ] || fail "result box of ${w}x${h} with $*"
        xdotool key Return
    fi
    wait_focus
    xdotool key alt+F4
    wait_exit
    [ "$status" = 0 ] || fail "exit code $status with Xft.dpi '$1' $*"
    ! grep -q 'Pixel size <= 0' "$E2E_WORK/stderr.log" || fail "a font of size 0 with $*"
    echo "$size"
)

designed=$(size_with "")
[ "$designed" = 898x698 ] || fail "designed size $designed"
densest=$(size_with 480)
sparsest=$(size_with 72)
[ "${densest%x*}" -le $((5 * 898 + 5)) ] || fail "window of $densest at 480 dpi"
echo "at 480 dpi $densest, at 72 dpi $sparsest"

for dpi in 100000 960; do
    [ "$(size_with "$dpi")" = "$densest" ] || fail "Xft.dpi $dpi"
done
for dpi in 4 1; do
    [ "$(size_with "$dpi")" = "$sparsest" ] || fail "Xft.dpi $dpi"
done
[ "$(RESULT_BOX=1 size_with 100000)" = "$densest" ] || fail "Xft.dpi 100000 with the result box"
[ "$(size_with "" QT_FONT_DPI=100000)" = "$densest" ] || fail "QT_FONT_DPI=100000"
[ "$(size_with "" QT_FONT_DPI=3)" = "$sparsest" ] || fail "QT_FONT_DPI=3"

for variable in QT_SCALE_FACTOR=0 QT_SCALE_FACTOR=2 QT_SCALE_FACTOR=0.5 QT_SCREEN_SCALE_FACTORS=3 \
                QT_SCREEN_SCALE_FACTORS=screen0=2 QT_AUTO_SCREEN_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=1; do
    [ "$(size_with "" "$variable")" = "$designed" ] || fail "$variable"
done
[ "$(size_with 120 QT_SCALE_FACTOR=2)" = 1105x859 ] || fail "QT_SCALE_FACTOR=2 at 120 dpi"
echo "density checks passed"
