#!/usr/bin/env bash
# Run by scripts/bench-answerbox.sh --windows inside a private X server: pastes a million code
# points into the answer box of rebus.exe and of peer-edit.exe (the system's edit control alone,
# made as the program makes it) under Wine, and prints for each what bench/answerbox.sh measures:
# how long a key holds the window, the two in turn for each payload. With BURST set (see
# bench/answerbox.sh), the backlog of a burst of keys instead.
#   REBUS      rebus.exe
#   PROBE      the Linux build's bench/answerbox_probe
#   WINE_RUN, WINE_GUI_PREFIX  the Wine launcher and the prefix to run in
set -euo pipefail
trap 'WINEPREFIX=$WINE_GUI_PREFIX wineserver -k 2>/dev/null || true' EXIT

# A launcher per program, which becomes Wine, so that its process is the one that owns the windows.
launcher() {
    printf '#!/bin/sh\nexec "%s" "%s" "%s"\n' "$WINE_RUN" "$WINE_GUI_PREFIX" "$2" >"$E2E_WORK/$1"
    chmod +x "$E2E_WORK/$1"
}
launcher rebus "$REBUS"
launcher edit "$(dirname "$REBUS")/bench/peer-edit.exe"
# Wine's server and desktop process start once and stay, as a session on Windows has them.
"$WINE_RUN" "$WINE_GUI_PREFIX" wineboot >/dev/null 2>&1 || true

# MEASURE: which of the two (default both).
PROGRAMS=
for name in ${MEASURE:-rebus edit}; do PROGRAMS+=" $name=$E2E_WORK/$name"; done
export PROGRAMS
export PAYLOADS=${PAYLOADS:-ascii bidi invalid}
export KEY_REPS=${KEY_REPS:-5}
export KEY_STEPS=${KEY_STEPS:-typing,Backspace,Right,End}
exec "$(dirname "$0")/../../bench/answerbox.sh"
