#!/usr/bin/env bash
# A megabyte pasted into page 1's answer box from another program's clipboard: the box takes it
# whole, the answer button judges it, copying gives it back whole (clipboard and primary
# selection), and afterwards the box still takes a typed answer and a middle-click paste.
set -euo pipefail
source "$(dirname "$0")/window-lib.sh"

# Waits until the verdict is LOW to HIGH pixels wide ("правильно" ~100 px, "неправильно" ~125).
wait_verdict() {
    eventually shot_then verdict verdict_between "$1" "$2" ||
        fail "the verdict is $verdict, not $1 to $2 pixels wide"
}
verdict_between() {
    shows_verdict verdict "$verdict_band" && [ "${verdict%%x*}" -ge "$1" ] && [ "${verdict%%x*}" -le "$2" ]
}
# Waits for the clipboard SELECTION to hold exactly FILE's bytes.
wait_clipboard() {
    eventually holds "$1" "$2" ||
        fail "the $1 selection holds $(stat -c %s "$E2E_WORK/back") bytes, not $(stat -c %s "$2")"
}
holds() {
    xclip -selection "$1" -target UTF8_STRING -out >"$E2E_WORK/back" 2>/dev/null || true
    cmp -s "$2" "$E2E_WORK/back"
}

start_program
trap 'kill "$pid" 2>/dev/null || true' EXIT
xdotool windowactivate --sync "$win" 2>/dev/null || true
wait_active

# Page 1's answer box and answer button; the window opens at the screen's origin.
box_x=504 box_y=360 button_x=788 button_y=621

# A million Cyrillic letters and blanks, a combining mark and a right-to-left word among them.
LC_ALL=C.UTF-8 perl -CS -Mutf8 -e 'my $p = "таблица \x{5e9}\x{5dc}\x{5d5}\x{5dd} и\x{306} ";
                                  print substr($p x (1_000_000 / length($p) + 1), 0, 1_000_000)' >"$E2E_WORK/pasted"
xclip -quiet -selection clipboard -target UTF8_STRING -in <"$E2E_WORK/pasted" >/dev/null 2>&1 &
xclip_pid=$!
offered() { xclip -selection clipboard -target TARGETS -out 2>/dev/null | grep -q UTF8_STRING; }
eventually offered || fail "xclip does not offer the text"
xdotool mousemove "$box_x" "$box_y" click 1
xdotool key ctrl+v
xdotool mousemove "$button_x" "$button_y" click 1
wait_verdict 115 135
# From here on the clipboard can only hold what the box puts there.
kill "$xclip_pid" 2>/dev/null || true
wait "$xclip_pid" 2>/dev/null || true

xdotool mousemove "$box_x" "$box_y" click 1
xdotool key ctrl+a ctrl+c
wait_clipboard clipboard "$E2E_WORK/pasted"
wait_clipboard primary "$E2E_WORK/pasted"

# Still an answer box: the whole text goes, the right word comes, and it is judged right.
# xdotool reads the text it types through the locale, so it gets a UTF-8 one.
xdotool key Delete
sleep 0.2
LC_ALL=C.UTF-8 xdotool type --delay 150 'таблица'
xdotool mousemove "$button_x" "$button_y" click 1
wait_verdict 90 110

# The word selected by a double click is the primary selection; a middle click pastes it.
xdotool mousemove "$box_x" "$box_y" click 1
xdotool key End
sleep 0.2
xdotool mousemove 340 "$box_y" click --repeat 2 1
printf 'таблица' >"$E2E_WORK/word"
wait_clipboard primary "$E2E_WORK/word"
xdotool mousemove 580 "$box_y" click 2
xdotool key ctrl+a ctrl+c
printf 'таблицатаблица' >"$E2E_WORK/twice"
wait_clipboard clipboard "$E2E_WORK/twice"

kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "ok: a megabyte pasted, judged «неправильно», copied back whole; then «таблица» typed and"\
    "judged «правильно»; a double-clicked word pasted again with the middle button"
