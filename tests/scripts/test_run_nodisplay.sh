#!/usr/bin/env bash
# ./scripts/run.sh builds the program whether or not there is a display; without one it then
# says so in one line, with how to start what it built, and exits with code 1. cmake is a stand-in
# here that notes what it was asked and "builds" a program that notes it was started.
set -euo pipefail
run=$(cd "$(dirname "$0")/../.." && pwd)/scripts/run.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/bin"
cat >"$work/bin/cmake" <<'STUB'
#!/bin/sh
echo "cmake $*" >>"$STUB_LOG"
case " $* " in
*" --build "*)
    [ -z "${STUB_BUILD_FAILS:-}" ] || exit 2
    printf '#!/bin/sh\necho started >>"$STUB_LOG"\nexit 5\n' >"$BUILD_DIR/rebus"
    chmod +x "$BUILD_DIR/rebus" ;;
*) mkdir -p "$BUILD_DIR" && touch "$BUILD_DIR/CMakeCache.txt" ;;
esac
STUB
chmod +x "$work/bin/cmake"

# case_ NAME EXPECTED-STATUS ENV...: run.sh in a tree of its own, with the environment changed as
# env(1) changes it.
case_() {
    local name=$1 want=$2 status=0
    shift 2
    rm -rf "$work/build" "$work/log"
    env "$@" PATH="$work/bin:$PATH" BUILD_DIR="$work/build" STUB_LOG="$work/log" \
        "$run" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" = "$want" ] || fail "$name: exit status $status, expected $want; stderr: $(cat "$work/err")"
}

for display in "-u DISPLAY" "DISPLAY="; do
    # shellcheck disable=SC2086 # the words are env's arguments
    case_ "no display ($display)" 1 -u WAYLAND_DISPLAY $display
    grep -qx "cmake --build $work/build --target rebus" "$work/log" ||
        fail "no display ($display): the program was not built: $(cat "$work/log")"
    ! grep -q started "$work/log" || fail "no display ($display): the program was started"
    [ "$(wc -l <"$work/err")" = 1 ] || fail "no display ($display): stderr is not one line: $(cat "$work/err")"
    grep -q "no display" "$work/err" && grep -qF "$work/build/rebus" "$work/err" ||
        fail "no display ($display): the line does not say what it built and that there is no display: $(cat "$work/err")"
    echo "no display ($display): $(cat "$work/err")"
done

# A build that fails stops it there, with the build's own status and no word of the display.
case_ "a failed build" 2 -u DISPLAY -u WAYLAND_DISPLAY STUB_BUILD_FAILS=1
! grep -q "display" "$work/err" || fail "a failed build: spoke of the display: $(cat "$work/err")"

# With a display (X11 or Wayland) it starts the program it built, and ends as the program does.
for display in "DISPLAY=:99" "WAYLAND_DISPLAY=wayland-9"; do
    case_ "$display" 5 -u DISPLAY -u WAYLAND_DISPLAY "$display"
    grep -q started "$work/log" || fail "$display: the program was not started"
done
echo "run.sh checks passed"
