# Helpers for the end-to-end scripts of the Windows program under Wine (sourced), beside the
# Linux scripts' own: REBUS is rebus.exe, WINE_RUN runs a Windows program in the Wine prefix
# WINE_GUI_PREFIX, PROBE is probe.exe, which reports what the system knows of the program's windows.
. "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/window-lib.sh"

# The prefix's processes belong to this X server: none may outlive it.
trap 'WINEPREFIX=$WINE_GUI_PREFIX wineserver -k 2>/dev/null || true' EXIT
wine_run() { "$WINE_RUN" "$WINE_GUI_PREFIX" "$@"; }

# start_rebus: starts the program; sets pid and win (its main window, captioned "Form1").
start_rebus() {
    wine_run "$REBUS" 2>"$E2E_WORK/stderr.log" &
    pid=$!
    win=
    eventually main_window_or_end || true
    [ -n "$win" ] || { cat "$E2E_WORK/stderr.log" >&2; fail "no window appeared"; }
}
main_window_or_end() {
    win=$(xdotool search --onlyvisible --pid "$pid" --name '^Form1$' 2>/dev/null | head -n1 || true)
    [ -n "$win" ] || ended
}

# probe: what the probe reports now, as "name value" lines, into $E2E_WORK/probe.txt.
probe() {
    wine_run "$PROBE" rebus | tr -d '\r' >"$E2E_WORK/probe.txt" || true
}
# probed NAME: the value of NAME in the last report.
probed() {
    sed -n "s/^$1 //p" "$E2E_WORK/probe.txt" | head -n1
}
# probe_says NAME VALUE: probes until NAME has VALUE.
probe_says() {
    probe
    [ "$(probed "$1")" = "$2" ]
}
# expect NAME VALUE: waits for NAME to have VALUE, or fails with what it has.
expect() {
    eventually probe_says "$1" "$2" || fail "$1 is «$(probed "$1")», expected «$2»"
}

# key KEY...: sends keys and gives the program a moment for each.
key() {
    local k
    for k in "$@"; do
        xdotool key "$k"
        sleep 0.15
    done
}

# answer TEXT: types TEXT into the shown page's answer box (the focus on the row of page
# buttons), presses its answer button by the keyboard, and goes back to the row.
answer() {
    key Tab
    expect focus Edit
    if [ -n "$1" ]; then
        xdotool type --delay 150 "$1"
        # Every character in the box before the answer is given: under load the program may not
        # have read them all yet, and a lost one shows here rather than as a wrong verdict.
        expect focus-length "${#1}"
    fi
    key Tab
    expect focus Button
    key space
    key shift+Tab shift+Tab
    expect focus SysTabControl32
}
