#!/usr/bin/env bash
# Run inside a private X server (tests/e2e/with-xserver.sh): for each hostile payload of 10^6
# code points, starts the program, puts the payload on the clipboard from another program
# (xclip), pastes it into page 1's answer box with Ctrl+V and prints what answerbox_probe
# measured; then reads the clipboard back after select-all and copy, and says whether the text
# came back whole.
#   PAYLOADS   the payloads to paste (default: all but "invalid", 2 MB that are not UTF-8)
#   PROGRAMS   programs to measure in turn, as NAME=PATH words (default: rebus=$REBUS)
#   KEY_REPS, KEY_STEPS  passed on to answerbox_probe measure
#   BURST      "KEYS SECONDS": instead, after the paste, type KEYS letters in SECONDS, click the
#              close picture, and take a screenshot every second meanwhile into SHOTS (a folder);
#              a second after the click another window covers the program's for a second, which
#              the program must then draw again while the keys still drain
set -euo pipefail
probe=${PROBE:-$(dirname "$REBUS")/bench/answerbox_probe}
[ -x "$probe" ] || probe=$(dirname "$REBUS")/answerbox_probe
payloads=${PAYLOADS:-"ascii cyrillic bidi emoji controls marks"}

programs=${PROGRAMS:-rebus=$REBUS}

# largest_window PID: the biggest of the process's visible windows (a Windows program under
# Wine also has its 1 x 1 application window).
largest_window() {
    local win
    for win in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$win" 2>/dev/null)" || continue
        echo "$((WIDTH * HEIGHT)) $win"
    done | sort -n | tail -n1 | cut -d' ' -f2
}

for name in $payloads; do
  file=$E2E_WORK/$name.txt
  "$probe" payload "$name" "$file"
  for entry in $programs; do
    program=${entry#*=}
    "$program" 2>"$E2E_WORK/stderr.log" &
    pid=$!
    win=
    for _ in $(seq 400); do
        win=$(largest_window "$pid")
        [ -n "$win" ] && break
        sleep 0.05
    done
    [ -n "$win" ] || { echo "$name: no window" >&2; kill "$pid"; exit 1; }
    # The figures start once the window is the active one, so that the first click and keys
    # reach the answer box.
    for _ in $(seq 100); do
        xdotool windowactivate "$win" 2>/dev/null || true
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$win" ] && break
        sleep 0.05
    done
    sleep 0.3
    # xclip owns the clipboard until the box takes it over with its copy; the figures start
    # once xclip offers the text.
    xclip -quiet -selection clipboard -target UTF8_STRING -in <"$file" >/dev/null 2>&1 &
    xclip_pid=$!
    for _ in $(seq 100); do
        xclip -selection clipboard -target TARGETS -out 2>/dev/null | grep -q UTF8_STRING && break
        sleep 0.05
    done
    echo "== ${entry%%=*}: $name ($(stat -c %s "$file") bytes)"
    if [ -n "${BURST:-}" ]; then
        shots=${SHOTS:-$E2E_WORK/shots}/${entry%%=*}-$name
        mkdir -p "$shots"
        ( for second in $(seq -w 60); do
              sleep 1
              import -window root "$shots/$second.png" 2>/dev/null || break
          done ) &
        shooter=$!
        # shellcheck disable=SC2086 # two words
        "$probe" burst "$win" "$pid" $BURST | while IFS= read -r line; do
            echo "$line"
            case $line in
                *"close clicked"*) (sleep 1; xmessage -geometry 898x698+0+0 -timeout 1 cover 2>/dev/null) & ;;
            esac
        done
        kill "$shooter" 2>/dev/null || true
        wait "$shooter" 2>/dev/null || true
        echo "  screenshots, one a second: $shots"
    else
        "$probe" measure "$win" "$pid"
    fi
    # What is read back now comes from the box, not from xclip.
    kill "$xclip_pid" 2>/dev/null || true
    wait "$xclip_pid" 2>/dev/null || true
    xclip -selection clipboard -target UTF8_STRING -out >"$E2E_WORK/back.txt" 2>/dev/null || true
    if cmp -s "$file" "$E2E_WORK/back.txt"; then
        echo "  copied back: whole"
    else
        echo "  copied back: DIFFERENT ($(stat -c %s "$E2E_WORK/back.txt") bytes)"
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
done
