#!/usr/bin/env bash
# test_hostile_clipboard.sh HOSTILE_OWNER LINEEDIT_PASTE: pastes from an owner that answers in
# items of 8, 16 or 32 bits, whole or in increments, with text or with what is not text: the
# answer box ends holding what a line edit holds after the same paste, and the program goes on;
# a reply that is not text changes nothing, where a line edit takes its bytes for text.
# With MEASURE=1, prints a line for each paste instead of failing.
set -euo pipefail
. "$(dirname "$0")/window-lib.sh"
owner=$1 oracle=$2
box_x=504 box_y=360

# paste_case oracle|unchanged FORMAT TYPE BYTES [DELAY CHUNK]
paste_case() {
    local expect=$1; shift
    "$owner" "$@" >"$E2E_WORK/owner.out" &
    owner_pid=$!
    eventually grep -q ready "$E2E_WORK/owner.out" || fail "the owner did not take the clipboard"
    # What a line edit holds after the paste, after the letter typed before it.
    local expected
    if [ "$expect" = oracle ]; then
        expected=$( (printf q; QT_QPA_PLATFORM=xcb "$oracle") | md5sum)
    else
        expected=$(printf q | md5sum)
    fi
    start_program
    xdotool windowactivate --sync "$win" 2>/dev/null || true
    wait_active
    xdotool mousemove "$box_x" "$box_y" click 1
    xdotool type --delay 50 q
    xdotool key ctrl+v
    sleep 1.5
    local held=crashed status_now=running held_bytes=-
    if ended; then
        wait_exit
        status_now=$status
    else
        # The box's text, copied to the clipboard by the program and read back.
        xdotool key ctrl+a ctrl+c
        sleep 0.3
        held=$(xclip -o -selection clipboard | md5sum)
        held_bytes=$(xclip -o -selection clipboard | wc -c)
        kill -TERM "$pid"
        wait_exit
        status_now=$status
    fi
    kill "$owner_pid" 2>/dev/null || true
    wait "$owner_pid" 2>/dev/null || true
    local verdict=$expect
    [ "$held" = "$expected" ] || verdict="not $expect"
    if [ "${MEASURE:-}" = 1 ]; then
        echo "$*: box ${held_bytes:-?} bytes, $verdict; exit $status_now"
        return
    fi
    [ "$held" != crashed ] || fail "$*: the program ended with $status_now during the paste"
    [ "$held" = "$expected" ] || fail "$*: the box holds $held_bytes bytes, not as expected ($expect)"
    [ "$status_now" = 0 ] || fail "$*: exit code $status_now"
}

paste_case oracle 8 utf8 16
paste_case oracle 16 utf8 16
paste_case oracle 32 utf8 16
paste_case oracle 16 utf8 4000
paste_case oracle 32 utf8 4000
paste_case oracle 16 utf8 1048576
paste_case oracle 32 utf8 1048576
paste_case oracle 32 string 4000
paste_case oracle 8 utf8 text:таблица
paste_case unchanged 32 atom 16
paste_case oracle 8 utf8 1048576 0 65536
paste_case oracle 32 utf8 100000 0 4000
# Past the bound on a paste: announced so, or announced small and sent on and on.
paste_case unchanged 8 utf8 20000000 0 1048576
paste_case unchanged 8 utf8 stream 0 65536

# order_case DELAY EXPECTED ACTIONS...: with an owner that answers "ab" DELAY ms after each
# request, does the ACTIONS (xdotool commands) after typing "q"; the box must end as EXPECTED,
# as a line edit's would.
order_case() {
    local delay=$1 expected=$2; shift 2
    "$owner" 8 utf8 2 "$delay" >"$E2E_WORK/owner.out" &
    owner_pid=$!
    eventually grep -q ready "$E2E_WORK/owner.out" || fail "the owner did not take the clipboard"
    start_program
    xdotool windowactivate --sync "$win" 2>/dev/null || true
    wait_active
    xdotool mousemove "$box_x" "$box_y" click 1
    xdotool type --delay 50 q
    local action
    for action in "$@"; do
        # shellcheck disable=SC2086
        xdotool $action
    done
    # Every answer has come (a copy before then would make the program the owner asked).
    sleep 3
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    local held
    held=$(xclip -o -selection clipboard)
    kill -TERM "$pid"
    wait_exit
    kill "$owner_pid" 2>/dev/null || true
    wait "$owner_pid" 2>/dev/null || true
    if [ "${MEASURE:-}" = 1 ]; then
        echo "order, $delay ms, $*: box «$held», want «$expected»; exit $status"
        return
    fi
    [ "$held" = "$expected" ] || fail "$*: the box holds «$held», not «$expected»"
    [ "$status" = 0 ] || fail "$*: exit code $status"
}
ten=() burst=()
for _ in 1 2 3 4 5 6 7 8 9 10; do ten+=("key ctrl+v" "sleep 0.1"); burst+=("key ctrl+v"); done
order_case 1000 qabxyz "key ctrl+v" "type --delay 50 xyz"
order_case 300 "q$(printf 'ab%.0s' 1 2 3 4 5 6 7 8 9 10)" "${burst[@]}"
order_case 300 "q$(printf 'ab%.0s' 1 2 3 4 5 6 7 8 9 10)" "${ten[@]}"
order_case 300 qababab "key ctrl+v" "key shift+Insert" "click 2"
echo "pastes in 8, 16 and 32 bits, whole and in increments, end as a line edit's, in order"
