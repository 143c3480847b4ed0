#!/usr/bin/env bash
# The signals that end a session end the program as the close picture does, with exit code 0:
# SIGTERM (log-off), SIGHUP (the terminal goes) and SIGINT (Ctrl+C), with the window alone and with
# the result box open over it.
set -euo pipefail
. "$(dirname "$0")/window-lib.sh"

for signal in TERM HUP INT; do
    for with in window box; do
        # As from a terminal: a script's background job would start with SIGINT ignored.
        start_program env --default-signal=INT
        sleep 0.3
        [ "$with" = box ] && open_result_box
        kill -s "$signal" "$pid"
        wait_exit
        [ "$status" = 0 ] || fail "exit status $status after SIG$signal with the $with"
    done
done

# A signal that the program was started with ignored stays ignored (here SIGINT, as a script's
# background job has it, and SIGHUP under nohup).
start_program nohup
sleep 0.3
kill -s INT "$pid"
kill -s HUP "$pid"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "an ignored signal ended the program"
kill -s TERM "$pid"
wait_exit
[ "$status" = 0 ] || fail "exit status $status after SIGTERM"
echo "SIGTERM, SIGHUP and SIGINT end the program with exit code 0, also with the result box open"
