#!/usr/bin/env bash
# Builds the project and prints how the answer box copes with hostile pastes of a million
# characters, measured from outside in a private Xvfb (see bench/answerbox.sh). Give another
# build of the program as the argument to measure it with the same tool.
#   scripts/bench-answerbox.sh [PROGRAM]
#   scripts/bench-answerbox.sh --windows   cross-builds the Windows program and measures
#                                          rebus.exe and a bare edit control under Wine
#   scripts/bench-answerbox.sh --windows --burst
#                                          instead, 1 000 keys in 3 s into each box holding a
#                                          million letters, then the close picture clicked: when
#                                          each was gone, and a screenshot a second meanwhile
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build_tree
if [ "${1:-}" = --windows ]; then
    [ "${2:-}" = --burst ] && export BURST="1000 3" PAYLOADS=ascii SHOTS=$WINDOWS_BUILD_DIR/burst-shots
    ensure_packages "${WINDOWS_PACKAGES[@]}"
    build_windows
    WINE_RUN=$ROOT/windows/wine-run.sh WINE_GUI_PREFIX=$WINDOWS_BUILD_DIR/wine-gui \
        PROBE="$BUILD_DIR/bench/answerbox_probe" \
        "$ROOT/tests/e2e/with-xserver.sh" "$ROOT/windows/bench/answerbox.sh" "$WINDOWS_BUILD_DIR/rebus.exe"
    exit 0
fi
program=${1:-"$BUILD_DIR/rebus"}
PROBE="$BUILD_DIR/bench/answerbox_probe" \
    "$ROOT/tests/e2e/with-xserver.sh" "$ROOT/bench/answerbox.sh" "$(realpath "$program")"
