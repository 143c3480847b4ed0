#!/usr/bin/env bash
# The end of the session under Wine: the program agrees to the query at once and, at the end
# itself, closes its window and ends with exit code 0 before the system would take it down, with
# the window alone and with the result box open. The messages come from the probe as the
# system sends them (Wine's own wineboot --end-session ends a program after them whatever it
# does); then wineboot --end-session too, as at a real log-off of the prefix.
set -euo pipefail
[ -n "${E2E_TRACE:-}" ] && set -x
. "$(dirname "$0")/wine-lib.sh"

# end_by_messages WHAT: ends the session for the program; it must end by itself with 0.
end_by_messages() {
    wine_run "$PROBE" rebus end-session | tr -d '\r' >"$E2E_WORK/end.txt" || true
    grep -qx 'agreed 1' "$E2E_WORK/end.txt" || fail "$1: the query was not agreed to: $(cat "$E2E_WORK/end.txt")"
    grep -qx 'ended-in-time 1' "$E2E_WORK/end.txt" || fail "$1: still running after the end of the session"
    wait_exit
    [ "$status" -eq 0 ] || fail "$1: exit code $status after the end of the session"
    echo "$1: exit code $status"
}
# end_by_wineboot WHAT: the same through Wine's end of the session.
end_by_wineboot() {
    WINEPREFIX=$WINE_GUI_PREFIX WINEDEBUG=-all timeout 60 wine wineboot --end-session >/dev/null 2>&1 ||
        fail "$1: wineboot --end-session failed"
    wait_exit
    [ "$status" -eq 0 ] || fail "$1: exit code $status after wineboot --end-session"
    echo "$1, wineboot: exit code $status"
}
# start_with_box: starts the program and opens the result box from page 6.
start_with_box() {
    start_rebus
    xdotool windowactivate --sync "$win" 2>/dev/null || true
    expect focus SysTabControl32
    key ctrl+shift+Tab shift+Tab
    expect focus-caption "Посмотреть результат"
    key Return
    expect box-text "Всего:0"
}

start_rebus
expect focus SysTabControl32
end_by_messages "the window alone"
start_with_box
end_by_messages "the result box open"
start_rebus
expect focus SysTabControl32
end_by_wineboot "the window alone"
start_with_box
end_by_wineboot "the result box open"
echo "the end of the session ends the program with exit code 0, also with the result box open"
