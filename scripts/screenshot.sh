#!/usr/bin/env bash
# Makes docs/screenshot.png: the window as it opens, with the caret in page 1's answer box, taken
# in a private Xvfb with openbox, so that the picture comes out the same on every machine.
#   scripts/screenshot.sh [OUT.png]
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

if [ -z "${E2E_WORK:-}" ]; then
    # Outside: build, then run this script again inside a fresh X server.
    ensure_packages "${PROGRAM_PACKAGES[@]}" xvfb xauth openbox xdotool x11-utils imagemagick
    build_program
    out=$(realpath -m "${1:-$ROOT/docs/screenshot.png}")
    mkdir -p "$(dirname "$out")"
    exec "$ROOT/tests/e2e/with-xserver.sh" "${BASH_SOURCE[0]}" "$BUILD_DIR/rebus" "$out"
fi

out=$1
# Inside, the end-to-end tests' helpers start the program and see it drawn and active.
source "$ROOT/tests/e2e/window-lib.sh"
start_program
trap 'kill "$pid" 2>/dev/null || true' EXIT
xdotool windowactivate --sync "$win" 2>/dev/null || true
wait_active
xdotool key Tab
# Let the caret blink on before the picture is taken.
sleep 0.3
import -window "$win" "$out"
echo "screenshot: $out ($(identify -format '%wx%h' "$out"))"
