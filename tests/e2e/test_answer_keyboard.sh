#!/usr/bin/env bash
# With the keyboard only: answer puzzle 1, see the verdict, open the result on page 6, read it and
# close the box with Enter.
set -euo pipefail

. "$(dirname "$0")/window-lib.sh"

# Waits for the result box, checks its title and keeps its text line as $E2E_WORK/NAME.png.
open_box() {
    msg=
    for _ in $(seq 50); do
        for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            [ "$w" = "$main" ] && continue
            if xwininfo -id "$w" 2>/dev/null | grep -q 'Map State: IsViewable'; then
                msg=$w
                break 2
            fi
        done
        sleep 0.1
    done
    [ -n "$msg" ] || fail "no result box"
    sleep 0.3
    title=$(xdotool getwindowname "$msg")
    [ "$title" = "rebus" ] || fail "the result box's title is «${title}»"
    import -window "$msg" "$E2E_WORK/$1-box.png"
    # The text is the only thing in the upper half of the box.
    local h
    h=$(identify -format %h "$E2E_WORK/$1-box.png")
    convert "$E2E_WORK/$1-box.png" -crop "x$((h / 2))+0+0" +repage -fuzz 20% -trim +repage \
        "$E2E_WORK/$1.png"
}

# Enter closes the box and leaves the program running.
close_box() {
    xdotool key Return
    for _ in $(seq 30); do
        xwininfo -id "$msg" 2>/dev/null | grep -q 'Map State: IsViewable' || return 0
        sleep 0.1
    done
    fail "Enter did not close the box"
}

"$REBUS" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

main=$(xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n1)
[ -n "$main" ] || fail "no window"
xdotool windowactivate --sync "$main" 2>/dev/null || true
sleep 0.5

# The verdict label of page 1 sits at x 360 and y 296 of the page, below the answer box; the
# window opens at the screen's origin.
verdict_band=400x31+370+381

# The focus starts on the row of page buttons. Ctrl+Shift+Tab shows page 6 and leaves the focus
# on the row, from where Shift+Tab goes round to the page's last control, the result button.
# The box shows the score at the start.
xdotool key ctrl+shift+Tab
sleep 0.3
xdotool key shift+Tab
sleep 0.1
xdotool key Return
open_box start
close_box

# Ctrl+Tab leaves page 6 for page 1, and the focus that was on the result button goes to page 1's
# answer box. Cyrillic letters each need a keymap change, hence the slow typing; xdotool reads
# the text through the locale, so it gets a UTF-8 one whatever the caller's.
xdotool key ctrl+Tab
sleep 0.3
LC_ALL=C.UTF-8 xdotool type --delay 150 'таблица'
sleep 0.3
xdotool key Tab
sleep 0.2
shot before
box=$(navy_box before "$verdict_band")
case "$box" in 0x0*) ;; *) fail "a verdict shows before the answer button was pressed: $box" ;; esac

xdotool key space
for _ in $(seq 30); do
    sleep 0.1
    shot after
    box=$(navy_box after "$verdict_band")
    case "$box" in 0x0*) ;; *) break ;; esac
done
# "правильно" is about 100 pixels wide from the label's left edge; "неправильно" about 125.
read -r w x < <(echo "$box" | sed -E 's/^([0-9]+)x[0-9]+\+([0-9]+)\+.*/\1 \2/')
[ "$w" -ge 90 ] && [ "$w" -le 110 ] || fail "the verdict is $w pixels wide ($box), not «правильно»"
[ "$x" -ge 4 ] && [ "$x" -le 12 ] || fail "the verdict does not start at the label's left edge ($box)"

# Ctrl+Shift+Tab from page 1 shows page 6 with the focus in its answer box; two Tabs more reach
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
echo "ok: «правильно» ($box); «Всего:1» in a box titled «${title}» ($same pixels off, $other for the"\
    "start's box), closed by Enter"
