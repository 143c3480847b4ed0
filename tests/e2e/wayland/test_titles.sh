#!/usr/bin/env bash
# The title that the program file's name gives, as the compositor shows it for the main window and
# the result box. A name that starts with "." gives an empty title, and it stays empty there: not
# the file's name, which Qt puts in the place of an empty title.
set -euo pipefail
. "$(dirname "$0")/wayland-lib.sh"
last_page=$(puzzle_count) # the result button's page

mkdir -p "$E2E_WORK/names"
chmod 755 "$E2E_WORK/names"

# names NAME TITLE: the program copied as NAME shows TITLE in both windows' titles.
names() {
    local copy=$E2E_WORK/names/$1 w got
    cp "$REBUS" "$copy"
    REBUS=$copy start_program
    wait_active
    # Sent again while the first page still shows: a key sent just after the window took the
    # keyboard may be lost.
    for _ in 1 2 3; do
        input key ctrl+shift+Tab
        sleep 0.5
        shot lastpage
        shows_page lastpage 1 || break
    done
    until_shot lastpage shows_page lastpage "$last_page"
    input key shift+Tab
    input key Return
    box=
    eventually box_shown || fail "«$1»: no result box"
    for w in "$win" "$box"; do
        got=$(node "$w" | jq -r '.name // ""')
        [ "$got" = "$2" ] || fail "«$1»: window $w is titled «$got», not «$2»"
    done
    input key Return
    eventually main_window_alone || fail "«$1»: Enter did not close the box"
    kill "$pid"
    wait_exit
    rm -f "$copy"
}
box_shown() {
    box=$(windows | awk -v main="$win" '$1 != main { print $1; exit }')
    [ -n "$box" ] && has_size "$box"
}
main_window_alone() { [ "$(windows | wc -l)" = 1 ]; }

names QUIZ.EXE Quiz
names .hidden ""
echo "titles under Wayland: «Quiz» and an empty one, the same in both windows"
