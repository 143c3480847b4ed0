#!/usr/bin/env bash
# When the X server goes away the program ends at once, with Qt's exit code 1, whether it is idle
# or waiting in the result box's own loop; it never hangs.
set -euo pipefail
. "$(dirname "$0")/window-lib.sh"

start_program
idle=$pid
sleep 0.3
start_program
open_result_box
in_box=$pid

kill "$XVFB_PID"
for pid in "$idle" "$in_box"; do
    wait_exit
    [ "$status" = 1 ] || fail "exit status $status when the X server went away"
done
echo "both programs ended with exit code 1 when the X server went away"
