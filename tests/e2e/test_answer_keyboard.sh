#!/usr/bin/env bash
# With the keyboard only: answer puzzle 1, see the verdict, open the result on the last page, read it and
# close the box with Enter.
set -euo pipefail

. "$(dirname "$0")/window-lib.sh"

# Waits for the result box, checks its title and keeps its text line as $E2E_WORK/NAME.png.
open_box() {
    wait_result_box
    title=$(xdotool getwindowname "$box")
    [ "$title" = "rebus" ] || fail "the result box's title is «${title}»"
    eventually box_text "$1" || fail "the result box shows no line of text (see $1-box.png)"
}
# box_text NAME: the text line of the box as $E2E_WORK/NAME.png; succeeds once the box shows one.
box_text() {
    import -window "$box" "$E2E_WORK/$1-box.png"
    # The text is the only thing in the upper half of the box.
    local w h tw th
    read -r w h < <(identify -format '%w %h' "$E2E_WORK/$1-box.png")
    convert "$E2E_WORK/$1-box.png" -crop "x$((h / 2))+0+0" +repage -fuzz 20% -trim +repage \
        "$E2E_WORK/$1.png"
    read -r tw th < <(identify -format '%w %h' "$E2E_WORK/$1.png")
    [ "$th" -ge 5 ] && [ "$th" -le 20 ] && [ "$tw" -ge 20 ] && [ "$tw" -le $((w - 20)) ]
}

# Enter closes the box and leaves the program running.
close_box() {
    xdotool key Return
    eventually box_closed || fail "Enter did not close the box"
}

start_program
trap 'kill "$pid" 2>/dev/null || true' EXIT
xdotool windowactivate --sync "$win" 2>/dev/null || true
wait_active

# The focus starts on the row of page buttons. Ctrl+Shift+Tab shows the last page and leaves the focus
# on the row, from where Shift+Tab goes round to the page's last control, the result button.
# The box shows the score at the start.
xdotool key ctrl+shift+Tab
sleep 0.3
xdotool key shift+Tab
sleep 0.1
xdotool key Return
open_box start
close_box

# Ctrl+Tab leaves the last page for page 1, and the focus that was on the result button goes to page 1's
# answer box. Cyrillic letters each need a keymap change, hence the slow typing; xdotool reads
# the text through the locale, so it gets a UTF-8 one whatever the caller's.
xdotool key ctrl+Tab
sleep 0.3
LC_ALL=C.UTF-8 xdotool type --delay 150 'таблица'
sleep 0.3
xdotool key Tab
sleep 0.2
shot before
! shows_verdict before "$verdict_band" ||
    fail "a verdict shows before the answer button was pressed: $verdict"

xdotool key space
until_shot after shows_verdict after "$verdict_band"
verdict_is_right

# Ctrl+Shift+Tab from page 1 shows the last page with the focus in its answer box; two Tabs more reach
# the result button.
xdotool key ctrl+shift+Tab
sleep 0.3
xdotool key Tab
sleep 0.1
xdotool key Tab
sleep 0.1
xdotool key Return
open_box total
reads_total_1 "$E2E_WORK/total.png" "$E2E_WORK/start.png"
close_box

kill -0 "$pid" 2>/dev/null || fail "the program ended with the box"
echo "ok: «правильно» ($verdict); «Всего:1» in a box titled «${title}» ($same pixels off, $other for the"\
    "start's box), closed by Enter"
