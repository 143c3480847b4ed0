#!/usr/bin/env bash
# Builds everything and runs the whole test suite headless, twice: as built for use, and again
# built with AddressSanitizer and UndefinedBehaviorSanitizer (leaks included). The tests that
# need a real X server start their own Xvfb.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
ensure_packages --no-install-recommends "${KDE_TEST_PACKAGES[@]}"

run_suite() {
    build_tree "$@"
    (cd "$BUILD_DIR" && ctest --output-on-failure -j "$(nproc)")
}

# The Windows program, cross-built, and its tests under Wine.
run_windows_suite() {
    build_windows
    (cd "$WINDOWS_BUILD_DIR" && ctest --output-on-failure -j "$(nproc)")
}

run_suite
echo
echo "== The Windows program and its tests, under Wine =="
run_windows_suite
echo
echo "== The same suite, built with AddressSanitizer and UndefinedBehaviorSanitizer =="
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
BUILD_DIR="$ROOT/build-sanitize" run_suite -DREBUS_SANITIZE=ON
echo "(The Windows part is not run again here: mingw-w64 builds no sanitizers.)"
