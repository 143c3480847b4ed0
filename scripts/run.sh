#!/usr/bin/env bash
# Builds the quiz if needed, the program alone (no tests, no benchmarks), and starts it. Without
# a display it builds all the same, then says how to start what it built.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${PROGRAM_PACKAGES[@]}"
build_program
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "rebus: built $BUILD_DIR/rebus, but there is no display to open its window on" \
         "(neither DISPLAY nor WAYLAND_DISPLAY is set): start it with ./scripts/run.sh or" \
         "$BUILD_DIR/rebus from a desktop session" >&2
    exit 1
fi
exec "$BUILD_DIR/rebus"
