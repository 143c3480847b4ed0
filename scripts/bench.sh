#!/usr/bin/env bash
# Builds the project and prints its benchmark figures: start-up to the first frame against an
# empty Qt window (in a private Xvfb), and the micro-benchmarks.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" time
build_tree
"$ROOT/tests/e2e/with-xserver.sh" "$ROOT/bench/startup.sh" "$BUILD_DIR/bench/rebus-firstpaint"
"$BUILD_DIR/bench/bench_judge" --benchmark_min_time=0.2
for b in "$BUILD_DIR"/bench/bench_*; do
    [ "$b" = "$BUILD_DIR/bench/bench_judge" ] || "$b" --benchmark_min_time=0.2
done
