#!/usr/bin/env bash
# Run by scripts/bench.sh inside a private X server: times the quiz and its two peers from exec to
# their first complete frame, in turn, once with the fonts installed on this machine and, when
# BENCH_FONTS names a fontconfig file, once more with that font set, and prints one table.
#   BENCH_RUNS    runs of each program for each font set (default 21)
#   BENCH_FONTS   a fontconfig file that adds a large font set (see scripts/bench.sh)
#   BENCH_BEFORE  another build of the quiz to time alongside, for a before-and-after table
set -euo pipefail
bench=$(dirname "$REBUS")/bench
runs=${BENCH_RUNS:-21}
# Qt wants a private runtime folder; without one it warns on every start.
export XDG_RUNTIME_DIR=$E2E_WORK/runtime
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

programs=(empty="$bench/peer-empty" text="$bench/peer-text")
[ -n "${BENCH_BEFORE:-}" ] && programs+=(before="$BENCH_BEFORE")
programs+=(rebus="$REBUS")

# row LABEL: one line of the table for the fonts that fontconfig sees now.
row() {
    local faces figures
    faces=$(fc-list | wc -l)
    figures=$("$bench/firstframe" --runs "$runs" "${programs[@]}")
    awk -v faces="$faces" -v label="$1" -v before="${BENCH_BEFORE:+1}" '
        { ms[$1] = $2; mb[$1] = $5 / 1024 }
        END {
            printf "| %d (%s) | %.1f ms | %.1f ms |", faces, label, ms["empty"], ms["text"]
            if (before)
                printf " %.1f ms (%.2f x) |", ms["before"], ms["before"] / ms["text"]
            printf " %.1f ms | %.2f x |", ms["rebus"], ms["rebus"] / ms["text"]
            printf " %.1f MB | %.1f MB |", mb["empty"], mb["text"]
            if (before)
                printf " %.1f MB (%+.1f MB) |", mb["before"], mb["before"] - mb["text"]
            printf " %.1f MB (%+.1f MB) |\n", mb["rebus"], mb["rebus"] - mb["text"]
        }' <<<"$figures"
}

echo "Start-up to the first complete frame (medians of $runs runs each) and peak memory:"
echo
if [ -n "${BENCH_BEFORE:-}" ]; then
    echo "| font faces | empty window | window + one line of text | rebus before | rebus | rebus / text | peak: empty | peak: text | peak: rebus before | peak: rebus |"
    echo "|---|---|---|---|---|---|---|---|---|---|"
else
    echo "| font faces | empty window | window + one line of text | rebus | rebus / text | peak: empty | peak: text | peak: rebus |"
    echo "|---|---|---|---|---|---|---|---|"
fi
row "this machine's fonts"
if [ -n "${BENCH_FONTS:-}" ]; then
    FONTCONFIG_FILE=$BENCH_FONTS row "with the large set added"
fi
