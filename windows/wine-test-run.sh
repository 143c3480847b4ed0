#!/bin/sh
# wine-test-run.sh PREFIX PROGRAM [ARGS...]
# Runs a test program under Wine in PREFIX, as wine-run.sh does, for CTest. No test program gets
# through Wine's start in less than half a second here; one that ends in failure much sooner never
# ran, as when it met the prefix's Wine server just as that was shutting down, and is started once
# more. Any failure is told with its exit status, as a program that never ran leaves no output of
# its own.
run="$(dirname "$0")/wine-run.sh"
start=$(date +%s%N)
"$run" "$@"
status=$?
ms=$(( ($(date +%s%N) - start) / 1000000 ))
if [ $status -ne 0 ] && [ $ms -lt 200 ]; then
    echo "wine-run: Wine ended with exit status $status after $ms ms, before $2 could run; once more" >&2
    sleep 1
    "$run" "$@"
    status=$?
fi
[ $status -eq 0 ] || echo "wine-run: $2 ended with exit status $status" >&2
exit $status
