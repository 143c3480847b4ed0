#!/usr/bin/env bash
# Run by scripts/bench.sh inside a private X server: times the quiz and the empty-window baseline
# from exec to their first painted frame, and measures their peak memory.
set -euo pipefail
program=$REBUS
baseline=$(dirname "$REBUS")/baseline-firstpaint
text_baseline=$(dirname "$REBUS")/baseline-text-firstpaint
runs=${BENCH_RUNS:-60}

hyperfine -N --warmup 5 --runs "$runs" --export-csv "$E2E_WORK/startup.csv" \
    -n baseline "$baseline" -n text-baseline "$text_baseline" -n rebus "$program"

# Median of ten peak resident set sizes, in kB.
peak_rss() {
    for _ in $(seq 10); do /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -n1; done |
        sort -n | sed -n 5p
}
base_kb=$(peak_rss "$baseline")
text_kb=$(peak_rss "$text_baseline")
rebus_kb=$(peak_rss "$program")

awk -F, -v base_kb="$base_kb" -v text_kb="$text_kb" -v rebus_kb="$rebus_kb" '
    NR > 1 { median[$1] = $4 }
    END {
        printf "start-up median: baseline %.1f ms, rebus %.1f ms, ratio %.3f\n",
            median["baseline"] * 1000, median["rebus"] * 1000, median["rebus"] / median["baseline"]
        printf "start-up median: empty window with one line of text %.1f ms, rebus ratio to it %.3f\n",
            median["text-baseline"] * 1000, median["rebus"] / median["text-baseline"]
        printf "peak memory: baseline %.1f MB, rebus %.1f MB, difference %.1f MB\n",
            base_kb / 1024, rebus_kb / 1024, (rebus_kb - base_kb) / 1024
        printf "peak memory: empty window with one line of text %.1f MB, rebus difference to it %.1f MB\n",
            text_kb / 1024, (rebus_kb - text_kb) / 1024
    }' "$E2E_WORK/startup.csv"
