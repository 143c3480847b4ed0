#!/usr/bin/env bash
# Builds everything and runs the whole test suite headless, in three passes: as built for use;
# the Windows program under Wine; and again built with AddressSanitizer and
# UndefinedBehaviorSanitizer (leaks included). The tests that need a real X server start their
# own Xvfb. Every pass runs, whatever became of the one before; the last line sums them all up
# ("N passed, N failed", and ", N skipped" where any), and the status is 1 if anything failed.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
ensure_packages --no-install-recommends "${KDE_TEST_PACKAGES[@]}" "${BARE_TEST_PACKAGES[@]}"

results=()
# run_pass TREE BUILD-COMMAND...: builds, then runs the tree's tests; their results go to
# TREE/test-results.xml, which is left out where the build fails.
run_pass() {
    local tree=$1
    shift
    rm -f "$tree/test-results.xml"
    results+=("$tree/test-results.xml")
    "$@" || { echo "The build in $tree failed: its tests did not run." >&2; return 0; }
    (cd "$tree" && ctest --output-on-failure -j "$(nproc)" --output-junit test-results.xml) || true
}

run_pass "$BUILD_DIR" build_tree
echo
echo "== The Windows program and its tests, under Wine =="
run_pass "$WINDOWS_BUILD_DIR" build_windows
echo
echo "== The same suite, built with AddressSanitizer and UndefinedBehaviorSanitizer =="
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
BUILD_DIR="$ROOT/build-sanitize" run_pass "$ROOT/build-sanitize" build_tree -DREBUS_SANITIZE=ON
echo "(The Windows part is not run again here: mingw-w64 builds no sanitizers.)"
echo
exec "$ROOT/scripts/test-summary.sh" "${results[@]}"
