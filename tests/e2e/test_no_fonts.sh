#!/usr/bin/env bash
# With no usable font face the window still opens and works: typed text shows in the answer box,
# the answer button answers and the close picture ends the program with exit code 0. Once with a
# fontconfig configuration that finds no font at all, once with one that finds only a face
# without Cyrillic letters.
set -euo pipefail
. "$(dirname "$0")/window-lib.sh"

# config NAME [FONT_DIR]: a private fontconfig configuration, as $E2E_WORK/NAME.conf.
config() {
    {
        echo '<?xml version="1.0"?>'
        echo '<fontconfig>'
        [ -n "${2:-}" ] && echo "  <dir>$2</dir>"
        echo "  <cachedir>$E2E_WORK/$1-cache</cachedir>"
        echo '</fontconfig>'
    } >"$E2E_WORK/$1.conf"
}
config none
mkdir "$E2E_WORK/symbols"
ln -s /usr/share/fonts/opentype/urw-base35/StandardSymbolsPS.otf "$E2E_WORK/symbols/"
config symbols "$E2E_WORK/symbols"

# Where page 1's answer box lies on the screen, with room for any line height.
answer_band=289x60+300+320
answer_text_in() { [ "$(answer_text_box "$1" "$2" | cut -d+ -f1)" != 0x0 ]; }

for name in none symbols; do
    export FONTCONFIG_FILE=$E2E_WORK/$name.conf
    start_program
    trap 'kill "$pid" 2>/dev/null || true' EXIT
    xdotool windowactivate --sync "$win" 2>/dev/null || true
    sleep 0.5
    ended && fail "$name: the program ended at start (see stderr.log: $(cat "$E2E_WORK/stderr.log"))"
    shot "$name-start"
    ! answer_text_in "$name-start" "$answer_band" || fail "$name: the answer box is not empty at start"
    xdotool key Tab
    sleep 0.2
    xdotool type --delay 50 'abc'
    until_shot "$name-typed" answer_text_in "$name-typed" "$answer_band"
    # The answer button, then Enter: a verdict, whatever it is drawn in, and the program goes on.
    xdotool key Tab
    sleep 0.1
    xdotool key Return
    sleep 0.3
    ended && fail "$name: the program ended after an answer"
    xdotool mousemove 878 12 click 1
    wait_exit
    [ "$status" = 0 ] || fail "$name: exit code $status after the close picture"
    [ ! -s "$E2E_WORK/stderr.log" ] || fail "$name: the program wrote: $(cat "$E2E_WORK/stderr.log")"
    trap - EXIT
done
unset FONTCONFIG_FILE
echo "the window works with no font face and with a face without Cyrillic"
