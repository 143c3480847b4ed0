#!/usr/bin/env bash
# Builds the project and prints how the answer box copes with hostile pastes of a million
# characters, measured from outside in a private Xvfb (see bench/answerbox.sh). Give another
# build of the program as the argument to measure it with the same tool.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build_tree
program=${1:-"$BUILD_DIR/rebus"}
PROBE="$BUILD_DIR/bench/answerbox_probe" \
    "$ROOT/tests/e2e/with-xserver.sh" "$ROOT/bench/answerbox.sh" "$(realpath "$program")"
