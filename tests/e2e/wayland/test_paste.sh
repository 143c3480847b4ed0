#!/usr/bin/env bash
# test_paste.sh CLIPBOARD_OWNER: under Wayland, another program's clipboard and primary selection
# paste into page 1's answer box: Ctrl+V and a middle click each put «таблица» there, which the
# answer button then judges right, and the holder is asked for its UTF-8 text among the types it
# offers (for the middle click it sends a NUL after the word, as a C string, which is no part of
# the text); then the program's own copy pastes as well.
set -euo pipefail
. "$(dirname "$0")/wayland-lib.sh"
start_owner "$1" таблица

start_program
wait_active
read -r left top < <(position)
verdict_band=400x31+$((left + 370))+$((top + 381))
box() { input move $((left + 504)) $((top + 360)); }
answer() {
    input move $((left + 788)) $((top + 621))
    input click left
    park_pointer
}
# judged LOW HIGH: the verdict is LOW to HIGH pixels wide («правильно» ~100, «неправильно» ~125).
judged() {
    shot verdict
    shows_verdict verdict "$verdict_band" && [ "${verdict%%x*}" -ge "$1" ] &&
        [ "${verdict%%x*}" -le "$2" ]
}

# pasted_right WHAT SELECTION: after the paste WHAT into the empty box, «таблица» is there and
# judged right, and the owner was asked for SELECTION (clipboard or primary) as UTF-8 text. The
# text comes from the event loop, after the input: the answer waits for it.
pasted_right() {
    park_pointer
    eventually wider_than 0 "pasted-$2" || fail "$1 pasted nothing"
    answer
    eventually judged 90 110 || fail "$1 did not paste «таблица»: the verdict is $verdict"
    grep -qx "sent $2 text/plain;charset=utf-8" "$E2E_WORK/owner.out" ||
        fail "the $2 selection was asked for: $(cat "$E2E_WORK/owner.out")"
}
empty() { [ "$(answer_width "$1")" = 0 ]; }
box
input click left
input key ctrl+v
pasted_right Ctrl+V clipboard

# The word out again, letter by letter (a selection would take over the primary selection), and
# a wrong answer judged, so that the next verdict is the middle click's.
box
input click left
input key End
for _ in 1 2 3 4 5 6 7; do input key BackSpace; done
input type x
answer
eventually judged 115 135 || fail "the box does not read «x»: the verdict is $verdict"
box
input click left
input key BackSpace
park_pointer
eventually empty emptied || fail "the box is not empty"
kill "$owner_pid"
wait "$owner_pid" 2>/dev/null || true
start_owner "$1" --c-string таблица
box
input click middle
pasted_right "the middle click" primary

# Text that the program holds itself pastes too: the word copied and pasted after itself.
box
input click left
park_pointer
once=$(answer_width once)
input key ctrl+a
input key ctrl+c
input key End
input key ctrl+v
twice() { [ "$(answer_width twice)" -gt $((once * 19 / 10)) ]; }
eventually twice || fail "the program's own copy did not paste: $once, then $(answer_width twice) pixels wide"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "ok: «таблица» pasted with Ctrl+V and with the middle button, judged «правильно» each time;"\
    "copied and pasted again within the program"
