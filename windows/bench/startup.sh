#!/usr/bin/env bash
# Run by scripts/bench.sh --windows inside a private X server: times rebus.exe and its peers under
# Wine from exec to their first complete frame, in turn, with the Linux benchmark's watcher, and
# prints one table. The peers (windows/bench) are the bare window peer-empty.exe; peer-text.exe,
# the bare window drawing one line in the answer font, which shows what Wine's fonts cost; and the
# structure that every program of this kind has, in parts and whole: the bare window with the
# common controls loaded (peer-controls.exe), owned by a hidden application window
# (peer-owner.exe), and both (peer-owned.exe).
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
peers=(empty text controls owner owned)
args=()
for peer in "${peers[@]}"; do
    launcher "$peer" "$(dirname "$REBUS")/bench/peer-$peer.exe"
    args+=("$peer=$E2E_WORK/$peer")
done
launcher rebus "$REBUS"

# Wine's own server and desktop process start with the first program and stay while programs
# follow each other; the warm-up runs start them, as a session on Windows has them running.
figures=$("$FIRSTFRAME" --runs "$runs" --warmup 3 "${args[@]}" rebus="$E2E_WORK/rebus")
echo "Start-up under Wine to the first complete frame (medians of $runs runs each) and peak memory:"
echo
echo "| program | first frame | / bare window | / owned | peak memory |"
echo "|---|---|---|---|---|"
awk 'BEGIN { split("empty text controls owner owned rebus", order, " ")
             label["empty"] = "bare window"; label["text"] = "bare window + one line of text"
             label["controls"] = "bare window + common controls"
             label["owner"] = "bare window, owned by an application window"
             label["owned"] = "bare window, both (owned)"; label["rebus"] = "rebus.exe" }
     { ms[$1] = $2; mb[$1] = $5 / 1024 }
     END { for (i = 1; i <= 6; ++i) { p = order[i]
               printf "| %s | %.1f ms | %.2f x | %.2f x | %.1f MB |\n", label[p], ms[p],
                      ms[p] / ms["empty"], ms[p] / ms["owned"], mb[p] } }' <<<"$figures"
