#!/usr/bin/env bash
# Builds the project and prints how long a paste from a holder that never writes stops the
# window under Wayland (Ctrl+V, the middle button, the right button's menu) and how long SIGTERM
# during such a paste takes to end the program, measured from outside in a private headless
# sway (see bench/stuck-paste.sh). Give another build of the program as the argument to measure
# it with the same tools; RUNS=N repeats each figure N times (3 by default).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build_tree
program=${1:-"$BUILD_DIR/rebus"}
E2E_FORM="$ROOT/ui/Unit1.form" E2E_FORMGEN="$BUILD_DIR/tools/formgen/formgen" \
    "$ROOT/tests/e2e/wayland/with-compositor.sh" "$ROOT/bench/stuck-paste.sh" \
    "$(realpath "$program")" "$BUILD_DIR/tests/virtual-input" "$BUILD_DIR/tests/clipboard-owner"
