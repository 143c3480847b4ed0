#!/usr/bin/env bash
# with-xserver.sh SCRIPT PROGRAM [ARGS...]
# Starts a private Xvfb (1280 x 1024, 24 bits) with openbox on a free display, runs SCRIPT with
# DISPLAY set, REBUS naming the program under test, XVFB_PID the server and XDG_RUNTIME_DIR a
# private folder, and tears it all down afterwards.
# Set NO_WM=1 to run without the window manager, WM to run another one in its place (mutter,
# kwin or xfwm4, each as its desktop runs it, on a D-Bus session bus of its own), XVFB_DPI to
# change the server's density; programs learn that density from the Xft.dpi resource, as on a
# desktop.
set -euo pipefail
# For eventually and set_xft_dpi.
. "$(dirname "$0")/window-lib.sh"
script=$1; shift
export REBUS=$1; shift
# The tools here read UTF-8 text (the scripts, openbox's configuration) and get a UTF-8 locale
# for it, whatever the caller's, even none; the program and the scripts keep the caller's.
# A script may set NO_WM, WM and XVFB_DPI for itself with lines such as
# "# with-xserver: XVFB_DPI=120".
while IFS='=' read -r name value; do
    case $name in
        NO_WM) NO_WM=$value ;;
        WM) WM=$value ;;
        XVFB_DPI) XVFB_DPI=$value ;;
    esac
done < <(LC_ALL=C.UTF-8 sed -n 's/^# with-xserver: \([A-Z_]*=[0-9A-Za-z]*\)$/\1/p' "$script")

work=$(mktemp -d)
cleanup() {
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "${bus_pid:-}" ] && kill "$bus_pid" 2>/dev/null || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# Qt wants a private runtime folder, as a desktop session gives it; without one it warns on every
# start.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi "${XVFB_DPI:-96}" -nolisten tcp -noreset \
    >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
eventually test -s "$work/display" || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY
# fontconfig picks the stand-in for a missing font family by the locale's language (under a
# Chinese locale, a Chinese face for "MS Sans Serif" and the system font); the program draws
# here as under a Russian locale, whatever the caller's.
export FC_LANG=ru
if [ -n "${XVFB_DPI:-}" ]; then
    set_xft_dpi "$XVFB_DPI"
fi

# start_session_bus: a D-Bus session bus for this server alone, as a desktop session has; the
# program and the window manager find it through DBUS_SESSION_BUS_ADDRESS.
start_session_bus() {
    bus_pid=$(dbus-daemon --session --fork --nopidfile --print-pid \
        --address="unix:path=$work/bus" 2>"$work/bus.log") ||
        { echo "no session bus:" >&2; cat "$work/bus.log" >&2; exit 1; }
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
if [ -z "${NO_WM:-}" ]; then
    case ${WM:-openbox} in
        openbox)
            # The stock configuration, less the menus that a click on the bare desktop opens: a
            # stray click of a test must not start other programs.
            LC_ALL=C.UTF-8 perl -0pe 's{<context name="Root">.*?</context>}{}gs' \
                /etc/xdg/openbox/rc.xml >"$work/rc.xml"
            openbox --sm-disable --config-file "$work/rc.xml" >"$work/wm.log" 2>&1 &
            ;;
        mutter)
            start_session_bus
            mutter --x11 --replace --sm-disable >"$work/wm.log" 2>&1 &
            ;;
        kwin)
            start_session_bus
            # KWin keeps its settings in the home folder: a private one leaves the user's alone.
            export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
            mkdir -p "$XDG_CONFIG_HOME"
            QT_QPA_PLATFORM=xcb kwin_x11 --replace >"$work/wm.log" 2>&1 &
            ;;
        xfwm4)
            start_session_bus
            xfwm4 --replace >"$work/wm.log" 2>&1 &
            ;;
        *) echo "with-xserver.sh knows no window manager '$WM'" >&2; exit 1 ;;
    esac
    wm_pid=$!
    eventually wm_running ||
        { echo "${WM:-openbox} did not start:" >&2; cat "$work/wm.log" >&2; exit 1; }
    # Named on the root window, a window manager may still be starting: openbox, started under
    # load, left a window mapped in its first moments unmapped for good (7 of 60 times). It is
    # ready once it maps a window of ours; a probe that it has not mapped in a second goes, and
    # another is tried.
    wm_maps_windows() {
        local probe i shown=""
        xmessage -name rebus-wm-probe -geometry 20x20+0+0 probe >/dev/null 2>&1 &
        probe=$!
        for i in $(seq 20); do
            xdotool search --onlyvisible --classname '^rebus-wm-probe$' >/dev/null 2>&1 &&
                { shown=1; break; }
            sleep 0.05
        done
        kill "$probe" 2>/dev/null || true
        wait "$probe" 2>/dev/null || true
        [ -n "$shown" ]
    }
    eventually wm_maps_windows ||
        { echo "${WM:-openbox} maps no window:" >&2; cat "$work/wm.log" >&2; exit 1; }
fi

export E2E_WORK=$work
# The window manager that runs, for a script that meets several.
export E2E_WM=${NO_WM:+none}
E2E_WM=${E2E_WM:-${WM:-openbox}}
# For a script that takes the X server away.
export XVFB_PID=$xvfb_pid
status=0
bash "$script" "$@" || status=$?
# A failure may come from the X server rather than the program: say what became of it.
if [ "$status" -ne 0 ]; then
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "with-xserver: the X server on $DISPLAY ended during the script; its log:" >&2
        tail -n 20 "$work/xvfb.log" >&2
    elif ! xdpyinfo >/dev/null 2>&1; then
        echo "with-xserver: the X server on $DISPLAY runs but takes no new connection" >&2
        ls -l /tmp/.X11-unix/ >&2 || true
    fi
fi
exit "$status"
