#!/usr/bin/env bash
# Run by scripts/bench.sh inside a private X server: times the quiz and its two peers from exec to
# their first complete frame, in turn, once with the fonts installed on this machine and, when
# BENCH_FONTS names a fontconfig file, once more with that font set, and prints one table.
#   BENCH_RUNS    runs of each program for each font set (default 21)
#   BENCH_FONTS   a fontconfig file that adds a large font set (see scripts/bench.sh)
#   BENCH_BEFORE  another build of the quiz to time alongside, for a before-and-after table
#   BENCH_PROFILES a folder: also count each program's instructions to its settled first frame
#                 under callgrind, which repeats exactly, and keep the profiles there
set -euo pipefail
bench=$(dirname "$REBUS")/bench
runs=${BENCH_RUNS:-21}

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

# profile FILE PROGRAM: runs PROGRAM under callgrind until its window has settled, writes the
# profile to FILE and prints the instructions counted.
profile() {
    valgrind --tool=callgrind --callgrind-out-file="$1" "$2" 2>"$1.log" &
    local pid=$!
    xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1
    # Ten times slower than it runs by itself, the program is idle well before this.
    sleep 4
    callgrind_control --dump "$pid" >/dev/null 2>&1
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    callgrind_annotate "$1".1 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}

# counts LABEL: one line of the instruction table for the fonts that fontconfig sees now.
counts() {
    local faces entry
    faces=$(fc-list | wc -l)
    for entry in "${programs[@]}"; do
        echo "${entry%%=*} $(profile "$BENCH_PROFILES/${entry%%=*}-$faces" "${entry#*=}")"
    done | awk -v faces="$faces" -v label="$1" -v before="${BENCH_BEFORE:+1}" '
        { n[$1] = $2 }
        END {
            printf "| %d (%s) | %.1f M | %.1f M |", faces, label, n["empty"] / 1e6, n["text"] / 1e6
            if (before)
                printf " %.1f M (%.2f x) |", n["before"] / 1e6, n["before"] / n["text"]
            printf " %.1f M | %.2f x |\n", n["rebus"] / 1e6, n["rebus"] / n["text"]
        }'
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

if [ -n "${BENCH_PROFILES:-}" ]; then
    mkdir -p "$BENCH_PROFILES"
    echo
    echo "Instructions to the settled first frame, counted by callgrind (profiles in $BENCH_PROFILES):"
    echo
    if [ -n "${BENCH_BEFORE:-}" ]; then
        echo "| font faces | empty window | window + one line of text | rebus before | rebus | rebus / text |"
        echo "|---|---|---|---|---|---|"
    else
        echo "| font faces | empty window | window + one line of text | rebus | rebus / text |"
        echo "|---|---|---|---|---|"
    fi
    counts "this machine's fonts"
    if [ -n "${BENCH_FONTS:-}" ]; then
        FONTCONFIG_FILE=$BENCH_FONTS counts "with the large set added"
    fi
fi
