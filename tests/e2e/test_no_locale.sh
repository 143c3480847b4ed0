#!/usr/bin/env bash
# With no locale at all, as on a bare machine or in a fresh container, the program reads its
# Cyrillic file name, shows Cyrillic and accepts a Cyrillic answer exactly as it does under a
# UTF-8 locale: a copy named "РЕБУС.bin" is titled "Ребус", "таблица" typed into page 1 is judged
# «правильно», and the window then looks the same, pixel for pixel, with a locale and without.
set -euo pipefail
. "$(dirname "$0")/window-lib.sh"

cp "$REBUS" "$E2E_WORK/РЕБУС.bin"
REBUS=$E2E_WORK/РЕБУС.bin

# answer NAME: starts the program, checks its title, answers puzzle 1 with the keyboard, keeps
# the window as $E2E_WORK/NAME.png and closes the program with the close picture. xdotool and
# xprop read and print the Cyrillic text through the locale, so they always get a UTF-8 one.
answer() {
    start_program
    xdotool windowactivate --sync "$win" 2>/dev/null || true
    wait_active
    local title
    title=$(LC_ALL=C.UTF-8 xprop -id "$win" _NET_WM_NAME)
    [ "$title" = '_NET_WM_NAME(UTF8_STRING) = "Ребус"' ] || fail "$1: the title is $title"

    # From the row of page buttons, Tab goes to page 1's answer box and then to its button.
    xdotool key Tab
    sleep 0.2
    LC_ALL=C.UTF-8 xdotool type --delay 150 'таблица'
    sleep 0.3
    xdotool key Tab
    sleep 0.2
    xdotool key space
    until_shot "$1-screen" shows_verdict "$1-screen" "$verdict_band"
    # "правильно" is about 100 pixels wide, "неправильно" about 125.
    local w=${verdict%%x*}
    [ "$w" -ge 90 ] && [ "$w" -le 110 ] || fail "$1: the verdict is $w pixels wide ($verdict), not «правильно»"
    sleep 0.2
    import -window "$win" "$E2E_WORK/$1.png"

    xdotool mousemove 875 10 click 1
    wait_exit
    [ "$status" = 0 ] || fail "$1: exit code $status"
}

export LC_ALL=C.UTF-8
answer utf8

unset LANG LANGUAGE ${!LC_@}
answer bare

differing=$(pixels_apart utf8 bare)
[ "$differing" = 0 ] || fail "the window with no locale differs from the one under C.UTF-8 in" \
    "$differing pixels"
echo "no locale: titled «Ребус», «таблица» judged «правильно», the window as under C.UTF-8"
