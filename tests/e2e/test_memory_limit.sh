#!/usr/bin/env bash
# Under a limit on its address space (ulimit -v) the program either opens a window that works, or
# ends before its window shows, with exit code 1 and one line on stderr that says memory ran out,
# with nothing of Qt's or fontconfig's before it: never a signal, an abort, a window that never
# comes or one that ends at the first key. With room enough it works.
set -euo pipefail
. "$(dirname "$0")/window-lib.sh"

# The sanitizers reserve terabytes of address space for their own bookkeeping. (grep reads all of
# ldd's lines: with -q it could leave before the last, ldd would die of SIGPIPE, and under
# pipefail the check would fail.)
if ldd "$REBUS" | grep libasan >/dev/null; then
    echo "skipped: a sanitizer build cannot run under a limit on its address space"
    exit 77
fi

# fontconfig, short of memory, may take the caches of the installed fonts for invalid and write
# poorer ones in their place: the system's fonts, with caches of this test's own.
cat >"$E2E_WORK/fonts.conf" <<EOF
<?xml version="1.0"?>
<fontconfig>
  <cachedir>$E2E_WORK/font-cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
</fontconfig>
EOF
export FONTCONFIG_FILE=$E2E_WORK/fonts.conf

answer_text_in() { [ "$(answer_text_box "$1" "$2" | cut -d+ -f1)" != 0x0 ]; }
answer_band=289x60+300+320

# ended_well MB: the program has ended, with exit code 1 and the one line that says memory ran
# out as all it wrote to stderr; sets outcome to "ended".
ended_well() {
    wait_exit
    [ "$status" = 1 ] || fail "$1 MB: exit code $status, not 1 ($(cat "$E2E_WORK/stderr.log"))"
    [ "$(cat "$E2E_WORK/stderr.log")" = "rebus: out of memory" ] ||
        fail "$1 MB: stderr is not the one line «rebus: out of memory»: $(cat "$E2E_WORK/stderr.log")"
    outcome=ended
}

# shows TEST SHOT BAND: waits until a screenshot passes TEST in BAND; a window that showed must
# work, so the program's ending meanwhile fails.
shows() {
    local test=$1 name=$2 band=$3
    eventually shot_or_ended "$test" "$name" "$band" || fail "$name: not shown"
    if ended; then
        wait_exit
        fail "$name: the window showed, then the program ended with $status ($(cat "$E2E_WORK/stderr.log"))"
    fi
}
shot_or_ended() { ended || { shot "$2" && "$1" "$2" "$3"; }; }

# try MB: starts the program under that limit; sets outcome to "works" (the window took an answer
# and gave a verdict, and closed with exit code 0) or "ended" (before its window showed, as
# ended_well checks).
try() {
    local mb=$1
    bash -c "ulimit -v $((mb * 1024)) && exec \"\$0\"" "$REBUS" 2>"$E2E_WORK/stderr.log" &
    pid=$!
    win=
    eventually window_or_end || fail "$mb MB: neither a window nor an end"
    [ -n "$win" ] || { ended_well "$mb"; return; }
    xdotool windowactivate --sync "$win" 2>/dev/null || true
    sleep 0.3
    # From the row of page buttons to page 1's answer box, then to its answer button.
    xdotool key Tab
    sleep 0.2
    xdotool type --delay 50 'abc'
    shows answer_text_in "typed-$mb" "$answer_band"
    xdotool key Tab
    sleep 0.2
    xdotool key space
    shows shows_verdict "verdict-$mb" "$verdict_band"
    xdotool mousemove 878 12 click 1
    wait_exit
    [ "$status" = 0 ] || fail "$mb MB: exit code $status after the close picture"
    outcome=works
}

# Around the least the program works with in small steps, then up to plenty; a few starts each,
# since where the memory runs out differs a little from start to start.
for mb in 90 95 100 105 108 110 112 114 115 116 117 118 120 125 150 200 250 300 350 400; do
    outcomes=
    for start in 1 2 3; do
        try "$mb"
        outcomes+=" $outcome"
    done
    echo "$mb MB:$outcomes"
    # With room enough it works, every time.
    if [ "$mb" -ge 150 ]; then
        case "$outcomes" in *ended*) fail "the program does not always work with $mb MB of address space" ;; esac
    fi
done
