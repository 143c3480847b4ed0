#!/usr/bin/env bash
# The test command's closing line, from the results of real ctest runs: passes that passed, that
# failed (a failure, a timeout), that skipped (by return code, disabled), and one whose build
# failed and left no results.
set -euo pipefail
summary=$(cd "$(dirname "$0")/../.." && pwd)/scripts/test-summary.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# project NAME TEST-COMMAND...: a ctest run of tests named t1, t2... with those commands (a command
# "skip" returns 77, the skip code; "disabled" is never run), its results in $work/NAME.xml.
project() {
    local name=$1 i=0 command
    shift
    mkdir -p "$work/$name"
    {
        echo "cmake_minimum_required(VERSION 3.25)"
        echo "project($name NONE)"
        echo "enable_testing()"
        for command; do
            i=$((i + 1))
            case $command in
            skip) echo "add_test(NAME t$i COMMAND sh -c \"exit 77\")"
                  echo "set_tests_properties(t$i PROPERTIES SKIP_RETURN_CODE 77)" ;;
            disabled) echo "add_test(NAME t$i COMMAND true)"
                      echo "set_tests_properties(t$i PROPERTIES DISABLED ON)" ;;
            hang) echo "add_test(NAME t$i COMMAND sleep 30)"
                  echo "set_tests_properties(t$i PROPERTIES TIMEOUT 1)" ;;
            *) echo "add_test(NAME t$i COMMAND $command)" ;;
            esac
        done
    } >"$work/$name/CMakeLists.txt"
    cmake -S "$work/$name" -B "$work/$name/build" >/dev/null
    (cd "$work/$name/build" && ctest -j4 --output-junit "$work/$name.xml" >/dev/null 2>&1) || true
}

project good true true
project mixed true false hang skip disabled true
project skipping true skip

# check EXPECTED-LINE EXPECTED-STATUS RESULTS...
check() {
    local expected=$1 status=0 out
    local want=$2
    shift 2
    out=$("$summary" "$@" 2>"$work/err") || status=$?
    [ "$out" = "$expected" ] || fail "$*: printed '$out', expected '$expected' ($(cat "$work/err"))"
    [ "$status" = "$want" ] || fail "$*: exit status $status, expected $want"
    echo "ok: $expected (exit $status)"
}

check "2 passed, 0 failed" 0 "$work/good.xml"
check "1 passed, 0 failed, 1 skipped" 0 "$work/skipping.xml"
check "5 passed, 2 failed, 3 skipped" 1 "$work/good.xml" "$work/mixed.xml" "$work/skipping.xml"
# A pass whose build failed left no file: one failure, and a word on stderr.
check "3 passed, 1 failed, 1 skipped" 1 "$work/good.xml" "$work/none.xml" "$work/skipping.xml"
grep -q "none.xml: no results" "$work/err" || fail "nothing said of the missing results: $(cat "$work/err")"
echo "summary checks passed"
