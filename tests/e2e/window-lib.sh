# Helpers for the end-to-end scripts (sourced): start the program, read its window, wait.
# Set E2E_SHOTS to a folder to keep the screenshots taken.

fail() { echo "FAIL: $*" >&2; exit 1; }

# How many seconds a wait for the program, the server or a tool may last before the test fails.
# A wait ends as soon as what it waits for holds, so this can be generous enough for a machine
# busy with builds and other tests (a sanitizer build starts several times slower).
E2E_PATIENCE=${E2E_PATIENCE:-30}

# eventually COMMAND...: runs COMMAND until it succeeds, every 50 ms; returns 1 if it still has
# not after E2E_PATIENCE seconds.
eventually() {
    local deadline=$((SECONDS + E2E_PATIENCE))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# start_program [LAUNCHER...]: runs "$REBUS" in the background, through LAUNCHER if given (such as
# "env --default-signal=INT"); sets pid and win (its visible window).
start_program() {
    "$@" "$REBUS" 2>"$E2E_WORK/stderr.log" &
    pid=$!
    win=
    eventually window_or_end || true
    [ -n "$win" ] || { cat "$E2E_WORK/stderr.log" >&2; fail "no window appeared"; }
}
# window_or_end: sets win to the program's visible window; succeeds once there is one, or once
# the program has ended.
window_or_end() {
    win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true)
    [ -n "$win" ] || ended
}

# set_xft_dpi [DPI]: sets the screen's density in the X resources, where programs read it, as a
# desktop does; with no DPI, takes the resources away.
set_xft_dpi() {
    if [ -n "${1:-}" ]; then
        xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s' "$1")"
    else
        xprop -root -remove RESOURCE_MANAGER
    fi
}

# open_result_box: shows the result box of the program started last, by the keyboard (page 6, then
# the result button); sets box to its window.
open_result_box() {
    xdotool windowactivate --sync "$win" 2>/dev/null || true
    # From the row of page buttons: page 6, then back round to its last control.
    xdotool key ctrl+shift+Tab
    sleep 0.2
    xdotool key shift+Tab
    sleep 0.1
    xdotool key Return
    wait_result_box
}

# wait_result_box: waits for a second window of the program started last, its result box, to be
# shown; sets box to it.
wait_result_box() {
    box=
    eventually result_box_shown || fail "no result box"
}
result_box_shown() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        [ "$w" = "$win" ] && continue
        if xwininfo -id "$w" 2>/dev/null | grep -q 'Map State: IsViewable'; then
            box=$w
            return 0
        fi
    done
    return 1
}

# wait_box_closed: waits for the result box to go.
wait_box_closed() {
    eventually box_closed || fail "the result box is still open"
}
box_closed() { ! xwininfo -id "$box" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# position: "X Y" of the window's top-left corner on the screen.
position() {
    xwininfo -id "$win" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                              END { print x, y }'
}

# window_size [WINDOW]: "WIDTHxHEIGHT" of a window, the main window by default.
window_size() {
    xwininfo -id "${1:-$win}" | awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { print w "x" h }'
}

# outer_geometry WINDOW: "X Y WIDTH HEIGHT" of a window with the window manager's frame round it.
outer_geometry() {
    local x y w h extents left=0 right=0 top=0 bottom=0
    read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF }
        /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF }
        END { print x, y, w, h }')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)
    [ -n "$extents" ] && read -r left right top bottom <<<"$extents"
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

# centred_on_screen WINDOW: whether the window, with its frame, is centred on the 1280 x 1024
# screen to a pixel; sets x, y, w and h to its outer geometry.
centred_on_screen() {
    read -r x y w h < <(outer_geometry "$1")
    [ $((2 * x + w - 1280)) -ge -1 ] && [ $((2 * x + w - 1280)) -le 1 ] &&
        [ $((2 * y + h - 1024)) -ge -1 ] && [ $((2 * y + h - 1024)) -le 1 ]
}

# wait_position "X Y": waits for the window to be there.
wait_position() {
    eventually at_position "$1" || fail "window at $(position), expected $1"
}
at_position() { [ "$(position)" = "$1" ]; }

# ended: whether the program started last has ended.
ended() { ! kill -0 "$pid" 2>/dev/null; }

# wait_exit: waits for the program to end; sets status to its exit code.
wait_exit() {
    eventually ended || { kill "$pid"; fail "the program did not end"; }
    status=0
    wait "$pid" || status=$?
}

# shot NAME: a screenshot of the whole screen, as $E2E_WORK/NAME.png.
shot() {
    import -window root "$E2E_WORK/$1.png"
    if [ -n "${E2E_SHOTS:-}" ]; then
        mkdir -p "$E2E_SHOTS" && cp "$E2E_WORK/$1.png" "$E2E_SHOTS/"
    fi
}

# colours IMAGE GEOMETRY: the distinct colours in a part of a picture, as "r,g,b" lines.
colours() {
    convert "$1" -crop "$2" +repage -depth 8 -unique-colors txt:- |
        sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1,\2,\3/p' | sort -u
}

# until_shot NAME COMMAND...: takes the screenshot NAME until COMMAND succeeds; fails if it never
# does.
until_shot() {
    local name=$1
    eventually shot_then "$@" && return 0
    shift
    fail "«$*» never held on screen (see $name.png)"
}
# shot_then NAME COMMAND...: takes the screenshot NAME, then runs COMMAND.
shot_then() {
    shot "$1"
    shift
    "$@"
}

# pixels_apart A B: how many pixels two pictures of the same size differ in.
pixels_apart() {
    { compare -metric AE "$E2E_WORK/$1.png" "$E2E_WORK/$2.png" null: 2>&1 || true; } |
        awk '{ print $1 }'
}

# row_has_focus SHOT: whether the screenshot SHOT shows the dotted focus rectangle in the first
# page button, the active one at the start: the row of page buttons has the focus, and the window
# is the active one.
row_has_focus() {
    local left top
    read -r left top < <(position)
    local found
    found=$(colours "$E2E_WORK/$1.png" 46x1+$((left + 16 + 5))+$((top + 56 + 3)))
    # The dotted rectangle: dots on the button face. A window not drawn yet shows neither.
    echo "$found" | grep -qx '212,208,200' && echo "$found" | grep -qvx '212,208,200'
}

# wait_active: waits until the program, just started, shows that it has the keyboard: it is drawn,
# with the focus rectangle on the row of page buttons. Keys sent before may be lost (under
# Wayland, Qt takes a window as active a round trip after the compositor gives it the keyboard,
# and drops keys that come before).
wait_active() {
    until_shot active row_has_focus active
}

# drag BUTTON X0 Y0 X1 Y1 [STEPS]: presses at (X0, Y0), moves in steps to (X1, Y1), releases.
drag() {
    local button=$1 x0=$2 y0=$3 x1=$4 y1=$5 steps=${6:-10}
    xdotool mousemove "$x0" "$y0"
    sleep 0.1
    xdotool mousedown "$button"
    for i in $(seq "$steps"); do
        xdotool mousemove $((x0 + (x1 - x0) * i / steps)) $((y0 + (y1 - y0) * i / steps))
        sleep 0.03
    done
    sleep 0.1
    xdotool mouseup "$button"
    sleep 0.1
}

# verdict_band: where a page's verdict label shows, below its answer box (the label lies at 360,
# 296 of the page), on the screen, with the window at the screen's origin as it opens.
verdict_band=400x31+370+381

# form_value OBJECT PROPERTY: a property of the form description (E2E_FORM), read by the form's
# generator (E2E_FORMGEN); OBJECT may be PARENT/CLASS, as TabSheet6/TImage.
form_value() {
    "${E2E_FORMGEN:?names the form generator}" --query "${E2E_FORM:?names the form description}" \
        "$1" "$2"
}

# The puzzle table (E2E_PUZZLES), one row a page: puzzle_count, the number of pages (the last
# page's number, where the result button is); puzzle_answers, each page's answer on a line;
# puzzle_picture N, the name of page N's picture.
puzzle_count() {
    grep -c '^REBUS_PUZZLE(' "${E2E_PUZZLES:?names the puzzle table}"
}
puzzle_answers() {
    sed -n 's/^REBUS_PUZZLE( *[0-9]* *, *u"[^"]*" *, *u"\([^"]*\)".*/\1/p' \
        "${E2E_PUZZLES:?names the puzzle table}"
}
puzzle_picture() {
    sed -n "s/^REBUS_PUZZLE( *$1 *,.*, *\([A-Za-z0-9_]*\) *,[^,]*,[^,]*,[^,]*,[^,]*) *\$/\1/p" \
        "${E2E_PUZZLES:?names the puzzle table}"
}

# load_verdict_colour: sets VERDICT_COLOUR to the colour of the verdict labels' text, as
# "rgb(R,G,B)", as the form description gives it (E2E_FORM, read by the form's generator
# E2E_FORMGEN), so that a verdict is found by its pixels of the colour that the window draws.
load_verdict_colour() {
    [ -z "${VERDICT_COLOUR:-}" ] || return 0
    VERDICT_COLOUR=$("${E2E_FORMGEN:?names the form generator}" --query \
                     "${E2E_FORM:?names the form description}" Label1 Font.Color) ||
        fail "no verdict colour in $E2E_FORM"
}

# answer_text_box SHOT GEOMETRY: the bounding box ("WxH+X+Y") of the pixels of the answer boxes'
# text colour, as the form description gives it (Edit1's Font.Color), in a part of a screenshot;
# 0x0 when there are none.
answer_text_box() {
    [ -n "${ANSWER_COLOUR:-}" ] ||
        ANSWER_COLOUR=$("${E2E_FORMGEN:?names the form generator}" --query \
                        "${E2E_FORM:?names the form description}" Edit1 Font.Color) ||
        fail "no answer colour in $E2E_FORM"
    convert "$E2E_WORK/$1.png" -crop "$2" +repage -fill white -fuzz 25% +opaque "$ANSWER_COLOUR" \
        -format '%@' info: 2>/dev/null
}

# verdict_box SHOT GEOMETRY: the bounding box ("WxH+X+Y") of the pixels of the verdict's colour
# in a part of a screenshot; 0x0 when there are none.
verdict_box() {
    convert "$E2E_WORK/$1.png" -crop "$2" +repage -fill white -fuzz 25% +opaque "$VERDICT_COLOUR" \
        -format '%@' info: 2>/dev/null
}

# shows_verdict SHOT GEOMETRY: whether a part of a screenshot shows a verdict, letters in the
# verdict's colour; sets verdict to their box.
shows_verdict() {
    load_verdict_colour
    verdict=$(verdict_box "$1" "$2")
    case "$verdict" in 0x0*) return 1 ;; esac
}

# verdict_is_right: fails unless the verdict that shows_verdict found is «правильно» from the
# label's left edge: «правильно» is about 100 pixels wide, «неправильно» about 125.
verdict_is_right() {
    local w left
    read -r w left < <(echo "$verdict" | sed -E 's/^([0-9]+)x[0-9]+\+([0-9]+)\+.*/\1 \2/')
    [ "$w" -ge 90 ] && [ "$w" -le 110 ] || fail "the verdict is $w pixels wide ($verdict), not «правильно»"
    [ "$left" -ge 4 ] && [ "$left" -le 12 ] ||
        fail "the verdict does not start at the label's left edge ($verdict)"
}

# text_diff A B: how many pixels two text crops differ in; a large number when their sizes differ.
text_diff() {
    [ "$(identify -format %wx%h "$1")" = "$(identify -format %wx%h "$2")" ] || { echo 9999; return; }
    # compare's exit status says whether they differ; the count is what matters here.
    { compare -metric AE -fuzz 15% "$1" "$2" null: 2>&1 || true; } | sed -E 's/[^0-9].*//'
}

# reads_total_1 TOTAL START: the crop TOTAL of a result box's text reads «Всего:1», as the
# expected picture does, and the crop START of the box at the start («Всего:0») does not pass for
# it. Sets same and other to the pixels each is off by.
reads_total_1() {
    local expected
    expected=$(dirname "${BASH_SOURCE[0]}")/expected/result-total-1.png
    same=$(text_diff "$1" "$expected")
    [ "$same" -le 4 ] || fail "the result box does not read «Всего:1» ($same pixels differ)"
    other=$(text_diff "$2" "$expected")
    [ "$other" -gt 20 ] || fail "the box at the start reads like «Всего:1» ($other pixels differ)"
}

# wait_focus: waits for the input focus to be on the window.
wait_focus() {
    eventually focus_on_window ||
        fail "the input focus is on $(xdotool getwindowfocus 2>/dev/null || true), not on the window $win"
}
focus_on_window() { [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$win" ]; }
