#!/usr/bin/env bash
# Run by scripts/bench.sh --windows inside a private X server: times rebus.exe and the bare
# window peer-empty.exe under Wine from exec to their first complete frame, in turn, with the
# Linux benchmark's watcher, and prints one table; peer-text.exe, the bare window drawing one line
# in the answer font, shows what Wine's fonts cost, and peer-owned.exe, the bare window with the
# common controls loaded and owned by a hidden application window, what that structure costs.
#   REBUS          rebus.exe
#   FIRSTFRAME     the watcher (the Linux build's bench/firstframe)
#   WINE_RUN, WINE_GUI_PREFIX  the Wine launcher and the prefix to run in
#   BENCH_RUNS     runs of each program (default 21)
set -euo pipefail
runs=${BENCH_RUNS:-21}
trap 'WINEPREFIX=$WINE_GUI_PREFIX wineserver -k 2>/dev/null || true' EXIT

# The watcher starts one file and watches its process's windows: a launcher that becomes Wine.
launcher() {
    printf '#!/bin/sh\nexec "%s" "%s" "%s"\n' "$WINE_RUN" "$WINE_GUI_PREFIX" "$2" >"$E2E_WORK/$1"
    chmod +x "$E2E_WORK/$1"
}
launcher rebus "$REBUS"
launcher empty "$(dirname "$REBUS")/bench/peer-empty.exe"
launcher text "$(dirname "$REBUS")/bench/peer-text.exe"
launcher owned "$(dirname "$REBUS")/bench/peer-owned.exe"

# Wine's own server and desktop process start with the first program and stay while programs
# follow each other; the warm-up runs start them, as a session on Windows has them running.
figures=$("$FIRSTFRAME" --runs "$runs" --warmup 3 empty="$E2E_WORK/empty" text="$E2E_WORK/text" \
    owned="$E2E_WORK/owned" rebus="$E2E_WORK/rebus")
echo "Start-up under Wine to the first complete frame (medians of $runs runs each) and peak memory:"
echo
echo "| bare window | bare window + one line of text | bare window, owned | rebus.exe | rebus / bare | rebus / text | rebus / owned | peak: bare | peak: text | peak: owned | peak: rebus |"
echo "|---|---|---|---|---|---|---|---|---|---|---|"
awk '{ ms[$1] = $2; mb[$1] = $5 / 1024 }
     END { printf "| %.1f ms | %.1f ms | %.1f ms | %.1f ms | %.2f x | %.2f x | %.2f x | %.1f MB | %.1f MB | %.1f MB | %.1f MB |\n",
                  ms["empty"], ms["text"], ms["owned"], ms["rebus"], ms["rebus"] / ms["empty"],
                  ms["rebus"] / ms["text"], ms["rebus"] / ms["owned"], mb["empty"], mb["text"],
                  mb["owned"], mb["rebus"] }' <<<"$figures"
