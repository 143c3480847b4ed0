#!/usr/bin/env bash
# The start-up benchmark's watcher times the real program: it sees the program's own window drawn,
# reports one line of figures for it, and leaves none of its windows behind.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window-lib.sh"
watcher=$(dirname "$REBUS")/bench/firstframe
[ -x "$watcher" ] || fail "no $watcher"

out=$("$watcher" --runs 2 --warmup 0 --quiet 200 rebus="$REBUS" 2>"$E2E_WORK/stderr.log") ||
    fail "the watcher failed: $(cat "$E2E_WORK/stderr.log")"
# NAME MEDIAN_MS LOWEST_MS HIGHEST_MS PEAK_KB RUNS, all of them figures that make sense.
read -r name median lowest highest peak runs <<<"$out"
[ "$name" = rebus ] && [ "$runs" = 2 ] || fail "unexpected line: $out"
awk -v m="$median" -v l="$lowest" -v h="$highest" -v p="$peak" \
    'BEGIN { exit !(l > 0 && l <= m && m <= h && h < 30000 && p > 1000) }' ||
    fail "figures out of range: $out"
# With --trace, each run's windows and drawings go to stderr as they come; the run's figure is
# the time of its last drawing.
out=$("$watcher" --runs 1 --warmup 0 --quiet 200 --trace rebus="$REBUS" 2>"$E2E_WORK/trace.log") ||
    fail "the traced watcher failed: $(cat "$E2E_WORK/trace.log")"
read -r name median _ <<<"$out"
trace=$(cat "$E2E_WORK/trace.log")
[ "$(grep -c '^run .* at [0-9.]*$' <<<"$trace")" = 1 ] || fail "not one run in the trace: $trace"
grep -q '^ *[0-9.]* made 0x' <<<"$trace" || fail "no window made in the trace: $trace"
last=$(awk '$2 == "drawn" { t = $1 } END { print t }' <<<"$trace")
[ "$last" = "$median" ] || fail "the last drawing at ${last:-none}, the figure $median: $trace"
# This X server is the test's own: a window of the program left on it is one left running.
[ -z "$(xdotool search --onlyvisible --class rebus 2>/dev/null)" ] || fail "a timed program is still running"
exit 0
