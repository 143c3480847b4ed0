#!/usr/bin/env bash
# test_signal_pairs.sh SIGNAL_PAIR: two quit signals close together, in any order, end the
# program as one does, with exit code 0: the second may come while the program is ending.
set -euo pipefail
. "$(dirname "$0")/window-lib.sh"
signal_pair=$1

for pair in "TERM TERM" "HUP TERM" "TERM HUP" "INT TERM" "TERM INT" "INT HUP"; do
    for gap in 500 1000 2000 3000 5000; do
        start_program env --default-signal=INT
        sleep 0.3
        # shellcheck disable=SC2086
        "$signal_pair" "$pid" $pair "$gap" >/dev/null
        wait_exit
        [ "$status" = 0 ] || fail "exit status $status after SIG${pair% *} and SIG${pair#* } $gap µs apart"
    done
done
echo "two quit signals 0.5 to 5 ms apart, in any order, end the program with exit code 0"
