#!/usr/bin/env bash
# A screen reader's view: with the desktop's accessibility bus running, a client reads the
# program's tree over AT-SPI, selects page 4 through its page tab, presses its answer button
# with nothing typed, hears «неправильно» from the verdict label, and ends the program with the
# close picture's press action. The bus is a private D-Bus session of this test.
set -euo pipefail

if [ -z "${E2E_PRIVATE_BUS:-}" ]; then
    export E2E_PRIVATE_BUS=1
    exec dbus-run-session -- bash "$0" "$@"
fi

here=$(dirname "$0")
source "$here/window-lib.sh"

# What a screen reader does when it starts: switch the desktop's accessibility on. Asking the
# bus launcher starts it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null

start_program
trap 'kill "$pid" 2>/dev/null || true' EXIT
# The client prints Cyrillic text, so it gets a UTF-8 locale whatever the caller's.
client() { LC_ALL=C.UTF-8 /usr/bin/python3 "$here/screen-reader.py" "$pid" "$@"; }

client tree answer4
# The window shows what the tree says: page 4 with its verdict.
eventually shot_then answered shows_verdict answered "$verdict_band" ||
    fail "no verdict shows on the screen"

client close
wait_exit
[ "$status" -eq 0 ] || fail "the program ended with $status after «Закрыть»"
echo "ok: the program ended with 0 after «Закрыть» was pressed"
