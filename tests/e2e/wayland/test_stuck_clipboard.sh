#!/usr/bin/env bash
# test_stuck_clipboard.sh CLIPBOARD_OWNER: under Wayland, while the program that holds the
# clipboard and the primary selection never writes their text, a paste (Ctrl+V, a middle click)
# leaves the window working: typed letters show at once and the answer button judges, a quit
# signal and the close picture end the program at once with exit code 0. A slow holder's text
# comes when it comes; a paste given up after five seconds changes nothing, though its holder
# answers later. Qt's own clipboard would stop the window for two seconds
# there (a second for each type it asks for): "at once" is within a second here.
set -euo pipefail
. "$(dirname "$0")/wayland-lib.sh"
start_owner "$1" --stuck

# within MS WHAT: fails unless no more than MS milliseconds have passed since $asked; sets took.
within() {
    took=$(($(now_ms) - asked))
    [ "$took" -le "$1" ] || fail "$2 took $took ms"
}

# The owner is asked, and letters typed after Ctrl+V show while it does not answer; the answer
# button judges the box as it is.
start_typing ab
asked=$(now_ms)
input key ctrl+v
input type cd
eventually wider_than "$width" typing || fail "letters typed after the paste do not show"
within $((typing + 1000)) "letters typed after Ctrl+V (${typing} ms without it)"
figures="letters after Ctrl+V in $took ms (typed alone: $typing ms)"
width=$(answer_width typing)
verdict_band=400x31+$((left + 370))+$((top + 381))
input move $((left + 788)) $((top + 621))
input click left
park_pointer
until_shot verdict shows_verdict verdict "$verdict_band"
within 4000 "the verdict during the paste"
grep -q '^sent clipboard ' "$E2E_WORK/owner.out" || fail "the owner was not asked for the clipboard"

# A middle click asks for the primary selection; a quit signal during it ends the program at once.
input move $((left + 504)) $((top + 360))
input click middle
park_pointer
eventually grep -q '^sent primary ' "$E2E_WORK/owner.out" ||
    fail "the owner was not asked for the primary selection"
asked=$(now_ms)
kill -TERM "$pid"
wait_exit
[ "$status" = 0 ] || fail "exit code $status after SIGTERM during a paste"
within 1000 "SIGTERM during a paste"
figures="$figures, SIGTERM in $took ms"

# The close picture during a paste ends it at once too.
start_typing ab
sent=$(grep -c '^sent clipboard ' "$E2E_WORK/owner.out")
input key ctrl+v
asked_again() { [ "$(grep -c '^sent clipboard ' "$E2E_WORK/owner.out")" -gt "$sent" ]; }
eventually asked_again ||
    fail "the owner was not asked again"
input move $((left + 878)) $((top + 12))
asked=$(now_ms)
input click left
wait_exit
[ "$status" = 0 ] || fail "exit code $status after the close picture during a paste"
within 1000 "the close picture during a paste"
figures="$figures, the close picture in $took ms"
# A slow owner's answer, two seconds late, is pasted when it comes, after the letters typed
# meanwhile.
kill "$owner_pid"
start_owner "$1" --after 2 таблица
start_typing ab
asked=$(now_ms)
input key ctrl+v
input type cd
eventually wider_than "$width" slow-typing || fail "letters typed after the paste do not show"
within $((typing + 1000)) "letters typed while a slow owner answers"
width=$(answer_width slow-typing)
eventually wider_than "$width" slow-pasted || fail "the slow owner's text was not pasted"
grep -q '^answered clipboard' "$E2E_WORK/owner.out" || fail "pasted before the owner answered"
kill "$pid"

# Given up after five seconds: an answer that comes after seven pastes nothing.
kill "$owner_pid"
start_owner "$1" --after 7 таблица
start_typing ab
input key ctrl+v
eventually grep -q '^answered clipboard' "$E2E_WORK/owner.out" || fail "the late owner did not answer"
sleep 0.5
[ "$(answer_width late)" = "$width" ] || fail "the box changed after the paste was given up"
kill "$pid"

echo "ok: a paste from a stuck owner blocks nothing and changes nothing: $figures; an answer"\
    "after 2 s is pasted, one after 7 s is not"
