#!/usr/bin/env bash
# test-summary.sh RESULTS.xml...: the tests of all the passes in one line, from the JUnit files
# that ctest --output-junit wrote: "N passed, N failed", with ", N skipped" where any were
# skipped or disabled. A pass that left no file (its build failed) counts as one failure. Exits
# 1 when anything failed.
set -euo pipefail
passed=0 failed=0 skipped=0
# count STATUS FILE: the test cases of that status (all of them for "").
count() { { grep -o "<testcase [^>]*status=\"$1" "$2" || true; } | wc -l; }
for results; do
    if [ ! -s "$results" ]; then
        echo "$results: no results: the pass ran no tests" >&2
        failed=$((failed + 1))
        continue
    fi
    all=$(count "" "$results")
    run=$(count 'run"' "$results")
    notrun=$(($(count 'notrun"' "$results") + $(count 'disabled"' "$results")))
    passed=$((passed + run))
    skipped=$((skipped + notrun))
    failed=$((failed + all - run - notrun))
done
line="$passed passed, $failed failed"
[ "$skipped" -eq 0 ] || line+=", $skipped skipped"
echo "$line"
[ "$failed" -eq 0 ]
