#!/usr/bin/env bash
# Under a limit on its address space (ulimit -v) the program either opens a window that works, or
# ends with exit code 1 and a line of its own on stderr: never a signal, an abort or a window that
# never comes. With room enough it works.
set -euo pipefail
. "$(dirname "$0")/window-lib.sh"

# The sanitizers reserve terabytes of address space for their own bookkeeping.
if ldd "$REBUS" | grep -q libasan; then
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

# try MB: starts the program under that limit; sets outcome to "works" or "ended".
try() {
    local mb=$1
    bash -c "ulimit -v $((mb * 1024)) && exec \"\$0\"" "$REBUS" 2>"$E2E_WORK/stderr.log" &
    pid=$!
    win=
    eventually window_or_end || fail "$mb MB: neither a window nor an end"
    if [ -z "$win" ]; then
        wait_exit
        [ "$status" = 1 ] || fail "$mb MB: exit code $status, not 1 ($(cat "$E2E_WORK/stderr.log"))"
        # Qt may warn first of what it could not get; the program's own line comes last.
        local last
        last=$(tail -n1 "$E2E_WORK/stderr.log")
        case "$last" in rebus:\ *) ;; *) fail "$mb MB: stderr does not end with a line of the program's: $(cat "$E2E_WORK/stderr.log")" ;; esac
        outcome=ended
        return
    fi
    xdotool windowactivate --sync "$win" 2>/dev/null || true
    sleep 0.3
    xdotool key Tab
    sleep 0.2
    xdotool type --delay 50 'abc'
    until_shot "typed-$mb" answer_text_in "typed-$mb" "$answer_band"
    xdotool mousemove 878 12 click 1
    wait_exit
    [ "$status" = 0 ] || fail "$mb MB: exit code $status after the close picture"
    outcome=works
}

for mb in 100 125 150 200 250; do
    try "$mb"
    echo "$mb MB: $outcome"
done
[ "$outcome" = works ] || fail "the program does not work with 250 MB of address space"
