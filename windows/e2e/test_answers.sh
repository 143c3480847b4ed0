#!/usr/bin/env bash
# Answers under Wine: «таблица» on page 1 shows «правильно»; the right answer on every page of the
# puzzle table gives «Всего:N», N the number of pages, in the result box (on the last page), captioned "rebus", centred on the screen and modal, closed with Enter; a
# wrong first answer then gives «Всего:0». The close picture ends the program with exit code 0.
set -euo pipefail
[ -n "${E2E_TRACE:-}" ] && set -x
. "$(dirname "$0")/wine-lib.sh"

start_rebus
xdotool windowactivate --sync "$win" 2>/dev/null || true
expect focus SysTabControl32

# Page 1: no verdict yet, then «правильно».
band=420x40+366+374
shot before
shows_verdict before "$band" && fail "a verdict shows before any answer"
answer 'таблица'
until_shot right shows_verdict right "$band"
right_width=${verdict%%x*}
answer 'Таблица'
# «правильно» shows until the label is drawn anew: wait for the wider verdict, not for any.
verdict_wider() { shows_verdict wrong "$band" && [ "${verdict%%x*}" -gt "$right_width" ]; }
eventually shot_then wrong verdict_wider ||
    fail "«неправильно» (${verdict%%x*}) is not wider than «правильно» ($right_width)"
wrong_width=${verdict%%x*}

# The right answers, page by page.
last=$(puzzle_count)
while read -r word; do
    answer "$word"
    key ctrl+Tab
done < <(puzzle_answers)
expect page 1
key ctrl+shift+Tab
expect page "$last"
key Tab Tab Tab
expect focus-caption "Посмотреть результат"
key Return
expect box-text "Всего:$last"
shot result-box
for check in "box-caption rebus" "box-owner-is-main 1" "main-enabled 0"; do
    [ "$(probed "${check% *}")" = "${check#* }" ] || fail "${check% *} is «$(probed "${check% *}")», expected «${check#* }»"
done
read -r bx by bw bh < <(probed box)
read -r sw sh < <(probed screen)
[ $((2 * bx + bw - sw)) -ge -1 ] && [ $((2 * bx + bw - sw)) -le 1 ] &&
    [ $((2 * by + bh - sh)) -ge -1 ] && [ $((2 * by + bh - sh)) -le 1 ] ||
    fail "the box at $bx, $by, $bw x $bh is not centred on the $sw x $sh screen"
# Modal: a click on the main window's answer box changes nothing.
xdotool mousemove 400 350 click 1
sleep 0.3
expect box-text "Всего:$last"
key Return
expect main-enabled 1
probe
[ -z "$(probed box-caption)" ] || fail "the box is still open"

# The focus is back on the result button. Ctrl+Tab takes it to page 1's box, its whole text
# selected; a wrong answer to puzzle 1 there starts the count again.
expect focus-caption "Посмотреть результат"
key ctrl+Tab
expect page 1
expect focus Edit
expect focus-selection "0 7"
key Delete Tab
expect focus Button
key space
key ctrl+shift+Tab
expect page "$last"
key Tab Tab
expect focus-caption "Посмотреть результат"
key Return
expect box-text "Всего:0"
key Return
expect main-enabled 1

# The close picture, beside the picture itself within its box.
xdotool mousemove 894 30 click 1
wait_exit
[ "$status" -eq 0 ] || fail "exit code $status"
echo "«правильно» $right_width px, «неправильно» $wrong_width px; «Всего:$last» centred, modal; «Всего:0»; closed with 0"
