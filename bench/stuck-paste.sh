#!/usr/bin/env bash
# Run under tests/e2e/wayland/with-compositor.sh, with the clipboard owner of the tests as its
# argument: while that owner holds the clipboard and the primary selection and never writes
# them, prints how long the window stops answering after Ctrl+V, a middle click and a right
# click in page 1's answer box, and how long the program takes to end after SIGTERM during a
# paste. RUNS (3 by default) of each; milliseconds, from the input (or the signal) to the letter
# typed right after it on the screen (to the menu on the screen, to the end of the process).
# A letter typed with no paste before it gives the floor of what the screenshots can tell.
set -euo pipefail
. "$(dirname "$0")/../tests/e2e/wayland/wayland-lib.sh"
start_owner "$1" --stuck
runs=${RUNS:-3}

changed_from() {
    shot "$2"
    [ "$(compare -metric AE "$E2E_WORK/$1.png" "$E2E_WORK/$2.png" null: 2>&1 || true)" != 0 ]
}

# fresh: the program started anew, with a letter typed into the answer box.
fresh() {
    [ -z "${pid:-}" ] || ! kill -0 "$pid" 2>/dev/null || { kill "$pid"; wait "$pid" || true; }
    start_typing a
}

# after ACTION: runs ACTION, then types a letter; prints the milliseconds until the letter shows.
after() {
    local start
    start=$(now_ms)
    "$1"
    input type x
    eventually wider_than "$width" shown || fail "the letter after $1 never showed"
    echo $(($(now_ms) - start))
}

nothing() { :; }
ctrl_v() { input key ctrl+v; }
# The pointer leaves the box at once: the compositor draws it into the screenshots.
middle_click() {
    input click middle
    park_pointer
}

report() { printf '%-34s %s ms\n' "$1" "$2"; }

for run in $(seq "$runs"); do
    fresh
    report "a letter alone" "$(after nothing)"
    fresh
    report "Ctrl+V, then a letter" "$(after ctrl_v)"
    fresh
    input move $((left + 504)) $((top + 360))
    report "a middle click, then a letter" "$(after middle_click)"
    fresh
    input move $((left + 504)) $((top + 360))
    shot before-menu
    start=$(now_ms)
    input click right
    eventually changed_from before-menu menu || fail "no menu"
    report "a right click, to its menu" "$(($(now_ms) - start))"
    input key Escape
    fresh
    input key ctrl+v
    start=$(now_ms)
    kill -TERM "$pid"
    wait_exit
    report "SIGTERM during Ctrl+V, to the end" "$(($(now_ms) - start))"
    [ "$status" = 0 ] || echo "  (exit code $status)"
done
