#!/usr/bin/env bash
# SIGTERM, as a session's end sends it, ends the program under Wayland the orderly way: exit code
# 0, its window gone.
set -euo pipefail
. "$(dirname "$0")/wayland-lib.sh"

start_program
wait_active
kill -TERM "$pid"
wait_exit
[ "$status" = 0 ] || fail "exit code $status after SIGTERM"
[ -z "$(windows)" ] || fail "a window is left: $(windows)"
echo "SIGTERM ends the program with exit code 0"
