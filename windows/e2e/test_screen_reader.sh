#!/usr/bin/env bash
# A screen reader's view under Wine: a client of its own reads the program's tree through the
# system's accessibility interface from another process and finds the objects of the table that
# the Linux build's tests read too; it hears «правильно» from page 1's verdict label after the
# right answer is typed and its answer button pressed by the keyboard; it selects page 4 through
# its page button and presses its answer button, with nothing typed, and hears «неправильно»;
# and the close picture, pressed through its default action, ends the program with 0.
set -euo pipefail
[ -n "${E2E_TRACE:-}" ] && set -x
. "$(dirname "$0")/wine-lib.sh"

# Wine's Z: drive is the root of the file system.
reader() { wine_run "$SCREEN_READER" "Z:$ACCESSIBLE_TREE" "$@" 2>&1 | sed -u 's/\r$//'; }

start_rebus
xdotool windowactivate --sync "$win" 2>/dev/null || true
expect focus SysTabControl32

reader tree | tee "$E2E_WORK/tree.txt"
grep -q '^ok: ' "$E2E_WORK/tree.txt" || fail "the tree is not the table's"

# The verdict heard as it appears after an answer typed and given by the keyboard.
reader listen Ребус1 hear правильно >"$E2E_WORK/heard.txt" &
listener=$!
eventually grep -q '^listening' "$E2E_WORK/heard.txt" || { cat "$E2E_WORK/heard.txt"; fail "the client never listened"; }
answer 'таблица'
wait "$listener" || true
cat "$E2E_WORK/heard.txt"
grep -q '^ok: «правильно» heard' "$E2E_WORK/heard.txt" || fail "«правильно» was not heard"
reader value Ребус1 таблица

# All through the interface, as Linux's screen-reader test does.
reader select Ребус4 listen Ребус4 press Ребус4 Ответить hear неправильно | tee "$E2E_WORK/page4.txt"
grep -q '^ok: «неправильно» heard' "$E2E_WORK/page4.txt" || fail "«неправильно» was not heard"
expect page 4

reader press - Закрыть
wait_exit
[ "$status" -eq 0 ] || fail "the program ended with $status after «Закрыть» was pressed"
echo "ok: the program ended with 0 after «Закрыть» was pressed"
