#!/usr/bin/env bash
# Run by scripts/bench.sh --windows inside a private X server: times rebus.exe and its peers under
# Wine from exec to their first complete frame, in turn, with the Linux benchmark's watcher, and
# prints one table. The peers (windows/bench) are the bare window peer-empty.exe; peer-text.exe,
# the bare window drawing one line in the answer font, which shows what Wine's fonts cost; and the
# structure that every program of this kind has, in parts and whole: the bare window with the
# common controls loaded (peer-controls.exe), owned by a hidden application window
# (peer-owner.exe), and both (peer-owned.exe); and that one holding the child windows of the
# program's first page, as the program makes them (peer-pages.exe).
#   REBUS          rebus.exe
#   FIRSTFRAME     the watcher (the Linux build's bench/firstframe)
#   WINE_RUN, WINE_GUI_PREFIX  the Wine launcher and the prefix to run in
#   BENCH_RUNS     runs of each program (default 21)
#   ALSO           other Windows programs to time alongside, as NAME=PATH words (another build
#                  of rebus.exe, say), each a row of the table
set -euo pipefail
runs=${BENCH_RUNS:-21}
trap 'WINEPREFIX=$WINE_GUI_PREFIX wineserver -k 2>/dev/null || true' EXIT

# The watcher starts one file and watches its process's windows: a launcher that becomes Wine.
launcher() {
    printf '#!/bin/sh\nexec "%s" "%s" "%s"\n' "$WINE_RUN" "$WINE_GUI_PREFIX" "$2" >"$E2E_WORK/$1"
    chmod +x "$E2E_WORK/$1"
}
peers=(empty text controls owner owned pages)
args=()
for peer in "${peers[@]}"; do
    launcher "$peer" "$(dirname "$REBUS")/bench/peer-$peer.exe"
    args+=("$peer=$E2E_WORK/$peer")
done
launcher rebus "$REBUS"
also=()
for entry in ${ALSO:-}; do
    launcher "${entry%%=*}" "${entry#*=}"
    also+=("${entry%%=*}=$E2E_WORK/${entry%%=*}")
done

# Wine's own server and desktop process start with the first program and stay while programs
# follow each other; the warm-up runs start them, as a session on Windows has them running.
figures=$("$FIRSTFRAME" --each --runs "$runs" --warmup 3 "${args[@]}" rebus="$E2E_WORK/rebus" "${also[@]}")
echo "Start-up under Wine to the first complete frame (medians of $runs runs each) and peak memory:"
echo
echo "| program | first frame | / bare window | / owned | peak memory |"
echo "|---|---|---|---|---|"
awk -v also="${ALSO:-}" 'BEGIN { n = split("empty text controls owner owned pages rebus", order, " ")
             for (i = split(also, extra, " "); i >= 1; --i) { sub(/=.*/, "", extra[i]); label[extra[i]] = extra[i] }
             for (i = 1; i <= length(extra); ++i) order[++n] = extra[i]
             label["empty"] = "bare window"; label["text"] = "bare window + one line of text"
             label["controls"] = "bare window + common controls"
             label["owner"] = "bare window, owned by an application window"
             label["owned"] = "bare window, both (owned)"
             label["pages"] = "owned, with the windows of page 1"; label["rebus"] = "rebus.exe" }
     $1 != "each" { ms[$1] = $2; mb[$1] = $5 / 1024 }
     END { for (i = 1; i <= n; ++i) { p = order[i]
               printf "| %s | %.1f ms | %.2f x | %.2f x | %.1f MB |\n", label[p], ms[p],
                      ms[p] / ms["empty"], ms[p] / ms["owned"], mb[p] } }' <<<"$figures"

# The runs of one round follow each other, so a slow patch of the machine falls on all of them:
# rebus.exe's run over the peer's of the same round, and the median of those ratios. Wine's
# starts fall into groups some 25 ms apart, in shares that change from batch to batch: each
# program's runs split at their widest gap (when it is 10 ms or more and leaves at least a fifth
# of them on each side), and rebus.exe's group compared with the peer's of the same rank.
echo
awk 'function sort(a, n,   i, j, t) { for (i = 2; i <= n; ++i) { t = a[i]
         for (j = i - 1; j >= 1 && a[j] > t; --j) a[j + 1] = a[j]; a[j + 1] = t } }
     function med(a, n,   b, i) { for (i = 1; i <= n; ++i) b[i] = a[i]; sort(b, n)
         return n % 2 ? b[(n + 1) / 2] : (b[n / 2] + b[n / 2 + 1]) / 2 }
     # Splits the runs of p into low[p] and high[p] (high empty when they form one group).
     function groups(p,   a, i, n, gap, cut, lo, hi) { n = count[p]
         for (i = 1; i <= n; ++i) a[i] = run[p, i]; sort(a, n); gap = 0; cut = n
         for (i = int(n / 5); i <= n - int(n / 5) && i < n; ++i)
             if (i >= 1 && a[i + 1] - a[i] > gap) { gap = a[i + 1] - a[i]; cut = i }
         if (gap < 10) cut = n
         lo = hi = 0
         for (i = 1; i <= n; ++i) if (i <= cut) low[p, ++lo] = a[i]; else high[p, ++hi] = a[i]
         nlow[p] = lo; nhigh[p] = hi }
     function vs(peer,   r, i, n, g1, g2, a) { n = count["rebus"] < count[peer] ? count["rebus"] : count[peer]
         for (i = 1; i <= n; ++i) r[i] = run["rebus", i] / run[peer, i]
         printf "| rebus.exe / %s | %.2f x |", label[peer], med(r, n)
         if (!nhigh["rebus"] || !nhigh[peer]) { printf " one group | one group |\n"; return }
         for (i = 1; i <= nlow["rebus"]; ++i) g1[i] = low["rebus", i]
         for (i = 1; i <= nlow[peer]; ++i) a[i] = low[peer, i]
         printf " %.2f x (%d / %d runs) |", med(g1, nlow["rebus"]) / med(a, nlow[peer]), nlow["rebus"], nlow[peer]
         if (nhigh["rebus"] && nhigh[peer]) {
             for (i = 1; i <= nhigh["rebus"]; ++i) g2[i] = high["rebus", i]
             for (i = 1; i <= nhigh[peer]; ++i) a[i] = high[peer, i]
             printf " %.2f x (%d / %d runs) |\n", med(g2, nhigh["rebus"]) / med(a, nhigh[peer]), nhigh["rebus"], nhigh[peer]
         } else printf " one group |\n" }
     BEGIN { label["empty"] = "bare window"; label["owned"] = "owned peer"
             label["pages"] = "owned peer with the windows of page 1" }
     $1 == "each" { count[$2] = NF - 2; for (i = 3; i <= NF; ++i) run[$2, i - 2] = $i }
     END { for (p in count) groups(p)
           for (p in count) if (nhigh[p]) printf "%s: groups near %.0f ms (%d runs) and %.0f ms (%d runs)\n", p,
               low[p, int((nlow[p] + 1) / 2)], nlow[p], high[p, int((nhigh[p] + 1) / 2)], nhigh[p]
           print ""
           print "| ratio | median of the ratios in each round | lower groups | upper groups |"
           print "|---|---|---|---|"
           vs("empty"); vs("owned"); vs("pages") }' <<<"$figures"
