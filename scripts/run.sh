#!/usr/bin/env bash
# Builds the quiz if needed and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "rebus: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)" >&2
    exit 1
fi

ensure_packages "${BUILD_PACKAGES[@]}"
build_tree
exec "$BUILD_DIR/rebus"
