#!/usr/bin/env bash
# Builds everything and runs the whole test suite headless; the tests that need a real
# X server start their own Xvfb.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build_tree
cd "$BUILD_DIR"
ctest --output-on-failure -j "$(nproc)"
