#!/usr/bin/env bash
# Start requests under Wine, from a launcher that sets the show value as a shortcut's "Run"
# setting does: maximised (3) opens maximised and active, the controls in their places at its
# top-left; minimised without activation (7) shows only the taskbar button, the launcher keeping
# the activation, and the taskbar button restores the window at its place, active; normal (1)
# and a request that is neither (2, minimised and active) open it normal and active. Each ends
# with Alt+F4 and exit code 0.
set -euo pipefail
[ -n "${E2E_TRACE:-}" ] && set -x
. "$(dirname "$0")/wine-lib.sh"

program="Z:$(realpath "$REBUS" | tr / '\\')"
# launch SHOW: starts the program through the launcher; sets pid (the launcher's, which ends with
# the program's exit code).
launch() {
    wine_run "$LAUNCH" "$1" "$program" 2>"$E2E_WORK/stderr.log" &
    pid=$!
    eventually application_shown || { cat "$E2E_WORK/stderr.log" >&2; fail "show $1: no application window"; }
}
application_shown() { probe; [ "$(probed application-visible)" = 1 ]; }
# check SHOW NAME VALUE...: the probe's report has each NAME at its VALUE.
check() {
    local show=$1; shift
    while [ $# -gt 0 ]; do
        [ "$(probed "$1")" = "$2" ] || fail "show $show: $1 is «$(probed "$1")», expected «$2»"
        shift 2
    done
}
# pixel SHOT X Y: the colour of one pixel of a screenshot.
pixel() {
    convert "$E2E_WORK/$1.png" -crop "1x1+$2+$3" +repage -depth 8 txt:- | sed -n '2s/.*(\(.*\)).*/\1/p'
}
end_with_alt_f4() {
    key alt+F4
    wait_exit
    [ "$status" -eq 0 ] || fail "show $1: exit code $status"
}

table=""
for show in 1 2; do
    launch $show
    expect main "0 0 898 698"
    expect foreground main
    expect focus SysTabControl32
    check $show main-zoomed 0 application-iconic 0
    table="$table, $show normal"
    end_with_alt_f4 $show
done

launch 3
expect main-zoomed 1
expect foreground main
read -r screen_width screen_height < <(xdpyinfo | sed -n 's/ *dimensions: *\([0-9]*\)x\([0-9]*\).*/\1 \2/p')
check 3 main "0 0 $screen_width $screen_height" application-iconic 0 main-frame 0 focus SysTabControl32
win=$(xdotool search --onlyvisible --pid "$pid" --name '^Form1$' 2>/dev/null | head -n1 || true)
shot maximised
# The controls keep their places: the background picture's band at the top-left, the window
# colour beyond the layout's right and bottom edges.
[ "$(pixel maximised 1000 900)" = "$(pixel maximised 897 697)" ] ||
    fail "show 3: beyond the layout the window shows $(pixel maximised 1000 900), not the window colour"
[ "$(pixel maximised 8 8)" != "$(pixel maximised 1000 900)" ] || fail "show 3: no picture at the top-left"
table="$table, 3 maximised"
end_with_alt_f4 3

launch 7
expect application-iconic 1
check 7 main none foreground launcher
sleep 1
probe
check 7 main none foreground launcher application-iconic 1
# The taskbar button asks the window manager to activate the application window.
app=$(xdotool search --pid "$pid" --name '^rebus$' | head -n1 || true)
[ -n "$app" ] || app=$(xdotool search --name '^rebus$' | head -n1)
xdotool windowactivate "$app" 2>/dev/null || true
expect main "0 0 898 698"
expect foreground main
check 7 application-iconic 0 main-zoomed 0
expect focus SysTabControl32
table="$table, 7 minimised, restored at 0 0"
end_with_alt_f4 7
echo "start requests:${table#,}; each ends with 0"
