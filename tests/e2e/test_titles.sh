#!/usr/bin/env bash
# The title that the program file's name gives, everywhere it shows: the main window's WM_NAME
# and _NET_WM_NAME, and the result box's. A name that starts with "." gives an empty title, and
# it stays empty: not the file's name.
set -euo pipefail
. "$(dirname "$0")/window-lib.sh"

# names NAME TITLE: the program copied as NAME shows TITLE in every title.
names() {
    local copy=$E2E_WORK/names/$1 w property got
    mkdir -p "$E2E_WORK/names"
    cp "$REBUS" "$copy"
    REBUS=$copy start_program
    open_result_box
    for w in "$win" "$box"; do
        for property in WM_NAME _NET_WM_NAME; do
            got=$(LC_ALL=C.UTF-8 xprop -id "$w" "$property" | sed -n 's/^[^=]* = "\(.*\)"$/\1/p')
            [ "$got" = "$2" ] || fail "«$1»: $property of window $w is «$got», not «$2»"
        done
    done
    xdotool key Return
    wait_box_closed
    kill "$pid"
    wait_exit
    rm -f "$copy"
}

names QUIZ.EXE Quiz
names rebus.tar.gz rebus
names .hidden ""
echo "titles: «Quiz», «rebus» and an empty one, the same in every window and property"
