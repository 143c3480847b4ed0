#!/usr/bin/env bash
# With no display to open a window on, the program says so in one line on stderr and exits with
# code 1: no abort, no core file, nothing left running. The same holds for an X server that
# refuses it because it has as many clients as it takes.
set -euo pipefail
. "$(dirname "$0")/window-lib.sh"

cd "$E2E_WORK"
ulimit -c unlimited
# A display number that no server listens on, by socket file or in the abstract namespace.
free_display=200
while [ -e "/tmp/.X11-unix/X$free_display" ] || grep -q "X11-unix/X$free_display\$" /proc/net/unix; do
    free_display=$((free_display + 1))
done
if ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
    wayland_says=Wayland
else
    wayland_says='no display platform "wayland"'
fi

# run_ NAME ENV...: runs the program with the environment changed as env(1) changes it (the -u
# options first); it must end with exit code 1, having written nothing to stdout and no core file.
run_() {
    local name=$1
    shift
    rm -f core core.*
    local status=0
    env "$@" timeout -s KILL 30 "$REBUS" \
        >"$E2E_WORK/out.log" 2>"$E2E_WORK/err.log" || status=$?
    [ "$status" = 1 ] || fail "$name: exit status $status, stderr: $(cat "$E2E_WORK/err.log")"
    [ ! -s "$E2E_WORK/out.log" ] || fail "$name: wrote to stdout"
    ! ls core core.* >/dev/null 2>&1 || fail "$name: left a core file"
}

# case_ NAME EXPECTED-IN-THE-LINE ENV...: run_, and stderr is the one line, which says why.
case_() {
    local name=$1 expected=$2
    shift 2
    run_ "$name" "$@"
    [ "$(wc -l <"$E2E_WORK/err.log")" = 1 ] || fail "$name: stderr is not one line: $(cat "$E2E_WORK/err.log")"
    grep -qF -- "$expected" "$E2E_WORK/err.log" || fail "$name: '$expected' not in: $(cat "$E2E_WORK/err.log")"
    echo "$name: $(cat "$E2E_WORK/err.log")"
}

case_ "DISPLAY unset" "DISPLAY is not set" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
case_ "DISPLAY empty" "DISPLAY is empty" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=
case_ "DISPLAY with no server" "no connection to the X display \":$free_display\"" -u QT_QPA_PLATFORM DISPLAY=":$free_display"
case_ "WAYLAND_DISPLAY pointing nowhere" "$wayland_says" \
    -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere
case_ "a platform that does not exist" '"nosuch"' QT_QPA_PLATFORM=nosuch

# A server that takes 64 clients, all taken: the connection is refused. The X library prints the
# server's reason itself; the program's own line comes last.
exec 3>"$E2E_WORK/full-display"
Xvfb -displayfd 3 -maxclients 64 -screen 0 640x480x24 -nolisten tcp >"$E2E_WORK/full-xvfb.log" 2>&1 &
full_server=$!
exec 3>&-
holders=()
trap 'kill "${holders[@]}" "$full_server" 2>/dev/null || true' EXIT
eventually test -s "$E2E_WORK/full-display" || fail "the second Xvfb did not start"
full=":$(head -n1 "$E2E_WORK/full-display")"
# Clients that hold a connection each, until the server refuses one more. One started too many is
# refused and ends; it never holds a place.
for _ in $(seq 100); do
    DISPLAY=$full xdpyinfo >/dev/null 2>&1 || break
    DISPLAY=$full xprop -root -spy >/dev/null 2>&1 &
    holders+=($!)
    sleep 0.02
done
! DISPLAY=$full xdpyinfo >/dev/null 2>&1 || fail "the server still takes clients"
run_ "a server with no room" -u QT_QPA_PLATFORM DISPLAY="$full"
tail -n1 "$E2E_WORK/err.log" | grep -qF "rebus: cannot open a window: no connection to the X display \"$full\"" ||
    fail "a server with no room: $(cat "$E2E_WORK/err.log")"
echo "a server with no room: $(cat "$E2E_WORK/err.log" | tr '\n' '|')"
echo "no-display checks passed"
