#!/usr/bin/env bash
# Builds the quiz if needed, the program alone (no tests, no benchmarks), and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "rebus: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)" >&2
    exit 1
fi

ensure_packages "${PROGRAM_PACKAGES[@]}"
build_program
exec "$BUILD_DIR/rebus"
