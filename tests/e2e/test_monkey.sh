#!/usr/bin/env bash
# Random input: bursts of random clicks, drags, key presses and typed text sent to the real
# window; between bursts the window must still answer (a drag on its border moves it). At the
# end the close picture closes it, and the program must exit with code 0.
set -euo pipefail
bursts=${MONKEY_BURSTS:-100}
per_burst=${MONKEY_EVENTS:-200}
RANDOM=${MONKEY_SEED:-20261222}

restarts=0
start() {
    "$REBUS" &
    pid=$!
    main=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n1)
}
start

fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null; exit 1; }

position() { xwininfo -id "$main" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x "," y}'; }

# Closes what the burst left open (the result box, an answer box's context menu), so that the
# main window takes input again. Escape closes both, and does nothing in the main window.
# The burst has let go of every key and button already. No --clearmodifiers here: xdotool presses
# again afterwards whatever it found held, mouse buttons included, so a release of the burst that
# the server had not yet carried out when xdotool looked left a button down for good; under load
# that happened about once in fifty runs, and the pointer then stayed grabbed and no drag reached
# the window any more.
close_boxes() {
    local w
    xdotool key Escape
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        [ "$w" = "$main" ] && continue
        xdotool windowactivate --sync "$w" key Escape 2>/dev/null || true
    done
}

corner() {
    local i
    xdotool windowmove "$main" 0 0
    for i in $(seq 40); do [ "$(position)" = "0,0" ] && break; sleep 0.05; done
    sleep 0.2
}

# Puts the window back in the corner and drags it by its left border, expecting it to move by
# the pointer's travel.
drag_probe() {
    local before got i
    close_boxes
    # A right-button drag released over the pages stays on: the window then jumps to put the
    # press point under the pointer whenever it crosses the border. The window manager keeps
    # part of a window on the screen, so a jump far to the left or top can leave the pointer
    # off the border. A click on the middle of the top and of the bottom border, where no such
    # jump is cut short, ends such a drag.
    corner
    xdotool mousemove 450 40 sleep 0.2 click 1
    corner
    xdotool mousemove 450 690 sleep 0.2 click 1
    corner
    xdotool mousemove 6 300 mousedown 1
    sleep 0.2
    before=$(position)
    xdotool mousemove_relative 10 10 mousemove_relative 10 10 mouseup 1
    for i in $(seq 40); do
        got=$(position)
        [ "$got" = "$((${before%,*} + 20)),$((${before#*,} + 20))" ] && return 0
        sleep 0.05
    done
    echo "the window did not follow a drag ($before to $got)"
    return 1
}

# The window still answers when a drag moves it. Events of the burst may still be queued when
# a probe starts (a result box or a context menu may open after it), so a probe is tried again.
check_answers() {
    local try
    for try in 1 2 3 4 5; do
        still_running "$1"
        drag_probe 2>/dev/null && return 0
    done
    fail "after burst $1 the window no longer answers"
}

keys=(Tab shift+Tab ctrl+Tab ctrl+shift+Tab Left Right Up Down Return KP_Enter Escape space
      BackSpace Delete Home End shift+End ctrl+a ctrl+c ctrl+v ctrl+x ctrl+z a b 7 Cyrillic_a)
letters=abcdefghijklmnopqrstuvwxyz0123456789

random_point() {
    # Anywhere in the window except the close picture's box in the top-right corner.
    local x y
    while :; do
        x=$((RANDOM % 898)) y=$((RANDOM % 698))
        [ "$x" -ge 860 ] && [ "$y" -lt 40 ] && continue
        echo "$x $y"
        return
    done
}

# A burst may close the program for real: the window moves under the random clicks, and the
# close picture may end up under one. That is a clean exit, code 0; the program is started
# again. Any other end is a failure.
still_running() {
    local code
    kill -0 "$pid" 2>/dev/null && return 0
    wait "$pid" && code=0 || code=$?
    [ "$code" -eq 0 ] || fail "the program ended with code $code during burst $1"
    restarts=$((restarts + 1))
    start
}

total=0
for ((b = 1; b <= bursts; b++)); do
    cmd=()
    for ((e = 0; e < per_burst; e++)); do
        case $((RANDOM % 10)) in
        0 | 1 | 2)
            # Press and release rather than "click", which waits 100 ms after each click.
            button=$((RANDOM % 3 + 1))
            cmd+=(mousemove $(random_point) mousedown $button mouseup $button)
            [ $((RANDOM % 3)) -eq 0 ] && cmd+=(mousedown $button mouseup $button) ;;
        3 | 4)
            cmd+=(mousemove $(random_point) mousedown $((RANDOM % 3 + 1))
                  mousemove $(random_point) mouseup $((RANDOM % 3 + 1))) ;;
        5 | 6 | 7)
            cmd+=(key --delay 0 "${keys[RANDOM % ${#keys[@]}]}") ;;
        *)
            word=""
            for ((i = RANDOM % 12; i >= 0; i--)); do word+=${letters:RANDOM % ${#letters}:1}; done
            # "type" takes every argument after it as text, so it ends a chain of commands.
            xdotool "${cmd[@]}" type --delay 0 "$word" 2>/dev/null || true
            cmd=() ;;
        esac
    done
    # Whatever the burst left held is let go.
    xdotool "${cmd[@]}" mouseup 1 mouseup 2 mouseup 3 keyup shift keyup ctrl 2>/dev/null || true
    total=$((total + per_burst))
    still_running "$b"
    check_answers "$b"
    still_running "$b"
done
echo "sent $total random actions in $bursts bursts; closed by a random click $restarts times"

close_boxes
xdotool windowmove "$main" 0 0
sleep 0.2
xdotool mousemove 877 12 click 1
for i in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$pid" 2>/dev/null && fail "the close picture did not end the program"
wait "$pid" && code=0 || code=$?
[ "$code" -eq 0 ] || fail "exit code $code"
echo "closed with exit code 0"
