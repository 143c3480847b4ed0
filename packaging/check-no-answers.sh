#!/bin/sh
# check-no-answers.sh TABLE FILE...: none of the puzzles' answers, as the puzzle table lists them,
# appears in the texts a player may read before playing (in any case). Prints each file and line
# that gives one away, and fails.
set -eu
table=$1
shift
export LC_ALL=C.UTF-8
answers=$(sed -n 's/^REBUS_PUZZLE([^,]*,[^,]*, *u"\([^"]*\)".*/\1/p' "$table")
[ -n "$answers" ] || { echo "no answers read from $table" >&2; exit 1; }
found=0
for file; do
    [ -f "$file" ] || { echo "$file: missing" >&2; found=1; continue; }
    for answer in $answers; do
        if lines=$(grep -n -i -F -- "$answer" "$file"); then
            printf '%s\n' "$lines" | sed "s|^|$file:|"
            found=1
        fi
    done
done
exit $found
