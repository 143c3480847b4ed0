#!/usr/bin/env bash
# The program opens a window that can be found and closed.
set -euo pipefail
"$REBUS" &
pid=$!
win=$(xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n1)
[ -n "$win" ] || { echo "no window"; kill "$pid"; exit 1; }
kill "$pid"
