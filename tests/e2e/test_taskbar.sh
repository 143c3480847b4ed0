#!/usr/bin/env bash
# One taskbar button for the program, with the result box up as before it: under openbox with a
# real taskbar (tint2), counted on the screen and in the window list that taskbars read.
set -euo pipefail
. "$(dirname "$0")/window-lib.sh"

# A taskbar along the bottom of the screen that draws each task as a plain red button (icon and
# title inside), on black, whatever the task's state.
cat >"$E2E_WORK/tint2rc" <<'RC'
rounded = 0
border_width = 0
background_color = #000000 100
border_color = #000000 0
rounded = 0
border_width = 0
background_color = #ff0000 100
border_color = #000000 0
panel_items = T
panel_size = 100% 30
panel_margin = 0 0
panel_padding = 0 0 0
panel_background_id = 1
panel_position = bottom center horizontal
panel_layer = top
wm_menu = 0
mouse_effects = 0
taskbar_mode = single_desktop
taskbar_padding = 0 0 8
taskbar_background_id = 1
taskbar_active_background_id = 1
taskbar_name = 0
task_maximum_size = 150 30
task_padding = 2 2 4
task_background_id = 2
task_active_background_id = 2
task_urgent_background_id = 2
task_iconified_background_id = 2
RC
tint2 -c "$E2E_WORK/tint2rc" >"$E2E_WORK/tint2.log" 2>&1 &
taskbar=$!
trap 'kill "$taskbar" "${pid:-}" 2>/dev/null || true' EXIT
taskbar_up() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q 'window id'; }
eventually taskbar_up || { cat "$E2E_WORK/tint2.log" >&2; fail "the taskbar did not start"; }

# buttons SHOT: how many task buttons the taskbar shows in a screenshot, as runs of red along a
# row near the taskbar's top edge, above the icons and the titles.
buttons() {
    convert "$E2E_WORK/$1.png" -crop 1280x1+0+995 +repage -depth 8 txt:- |
        sed -n 's/.*(\([0-9]*,[0-9]*,[0-9]*\)).*/\1/p' |
        awk '{ red = ($0 == "255,0,0"); if (red && !was) n++; was = red } END { print n + 0 }'
}
shows_buttons() { shot "$1"; [ "$(buttons "$1")" = "$2" ]; }

# entries: the program's windows that a taskbar lists, from the window manager's client list: not
# asking to be left off the taskbar, and not belonging to another window of the program.
entries() {
    local id ours
    ours=$(xdotool search --pid "$pid" 2>/dev/null | xargs -r printf '0x%x\n')
    for id in $(xprop -root _NET_CLIENT_LIST | sed 's/.*# //; s/,//g'); do
        grep -qx "$(printf '0x%x' "$id")" <<<"$ours" || continue
        xprop -id "$id" _NET_WM_STATE | grep -qw _NET_WM_STATE_SKIP_TASKBAR && continue
        owner=$(xprop -id "$id" WM_TRANSIENT_FOR | sed -n 's/.*# //p')
        [ -n "$owner" ] && grep -qx "$(printf '0x%x' "$owner")" <<<"$ours" && continue
        printf '0x%x\n' "$id"
    done
}

start_program
until_shot taskbar-start shows_buttons taskbar-start 1
main=$(printf '0x%x' "$win")
[ "$(entries)" = "$main" ] || fail "the taskbar's entries at the start: $(entries | xargs), not $main"

open_result_box
# The box belongs to the main window, as a dialog that asks to be left off the taskbar.
[ "$(xprop -id "$box" WM_TRANSIENT_FOR | sed -n 's/.*# //p')" = "$main" ] ||
    fail "the box belongs to $(xprop -id "$box" WM_TRANSIENT_FOR), not to the main window $main"
xprop -id "$box" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_DIALOG' ||
    fail "the box is no dialog: $(xprop -id "$box" _NET_WM_WINDOW_TYPE)"
xprop -id "$box" _NET_WM_STATE | grep -qw _NET_WM_STATE_SKIP_TASKBAR ||
    fail "the box asks for a taskbar entry: $(xprop -id "$box" _NET_WM_STATE)"
[ "$(entries)" = "$main" ] || fail "the taskbar's entries with the box: $(entries | xargs), not $main"
# The taskbar draws what it lists once it has seen the box: one button still.
sleep 0.5
shows_buttons taskbar-box 1 || fail "with the box up the taskbar shows $(buttons taskbar-box) buttons"

xdotool key Return
wait_box_closed
shows_buttons taskbar-after 1 || fail "after the box the taskbar shows $(buttons taskbar-after) buttons"
kill "$pid"
wait_exit
echo "one taskbar button at the start, with the result box up and after it"
