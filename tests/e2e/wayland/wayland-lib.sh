# Helpers for the Wayland end-to-end scripts (sourced, under with-compositor.sh): the input
# devices, the program's windows as the compositor sees them, screenshots.
# Set E2E_SHOTS to a folder to keep the screenshots taken.

# The X scripts' helpers that only look at screenshots, wait or judge (eventually, wait_exit,
# wait_position, until_shot, wait_active, shows_verdict, reads_total_1...) serve here too; what
# they call that asks the display server (start_program, position, window_size, shot) is
# redefined here.
. "$(dirname "${BASH_SOURCE[0]}")/../window-lib.sh"

# The input client: a pointer and a keyboard that stay plugged in until the script ends; under
# mutter, its remote-desktop session, which also carries the screen.
if [ "$E2E_COMPOSITOR" = kwin ]; then
    # KWin's own input protocol is not spoken here: a script under KWin works through its
    # scripting alone.
    trap 'kill "${pid:-}" 2>/dev/null || true' EXIT
elif [ "$E2E_COMPOSITOR" = mutter ]; then
    remote_desktop=$(dirname "${BASH_SOURCE[0]}")/remote-desktop.py
    if ! (as_user test -r "$remote_desktop"); then
        cp "$remote_desktop" "$E2E_WORK/bin/"
        remote_desktop=$E2E_WORK/bin/remote-desktop.py
    fi
    coproc INPUT { as_user /usr/bin/python3 "$remote_desktop" 2>"$E2E_WORK/input.log"; }
else
    coproc INPUT { as_user "$VIRTUAL_INPUT" 2>"$E2E_WORK/input.log"; }
fi
if [ "$E2E_COMPOSITOR" != kwin ]; then
    input_pid=$INPUT_PID
    read -r -t 10 -u "${INPUT[0]}" reply || reply=
    [ "$reply" = ready ] || { cat "$E2E_WORK/input.log" >&2; fail "the input client did not start"; }
    trap 'kill "${pid:-}" "$input_pid" 2>/dev/null || true' EXIT
fi

# input COMMAND...: one command to the input client (see virtual-input.cpp); returns once the
# compositor has it.
input() {
    echo "$*" >&"${INPUT[1]}"
    local answer
    read -r -t 10 -u "${INPUT[0]}" answer || answer="no answer"
    [ "$answer" = ok ] || fail "input «$*»: $answer"
}

# windows: "ID X Y WIDTH HEIGHT" of each window of the program, in the order the compositor made
# them.
windows() {
    swaymsg -t get_tree | jq -r --argjson pid "$pid" \
        '[.. | objects | select(.pid? == $pid)] | sort_by(.id)[]
         | "\(.id) \(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height)"'
}

# node [ID]: the compositor's description of a window (the main window by default), as JSON.
node() {
    swaymsg -t get_tree | jq --argjson id "${1:-$win}" '.. | objects | select(.id? == $id)'
}

# start_program: runs "$REBUS" in the background; sets pid and win (the compositor's id of its
# window).
start_program() {
    as_user "$REBUS" 2>"$E2E_WORK/stderr.log" &
    pid=$!
    win=
    eventually window_or_end || true
    [ -n "$win" ] || { cat "$E2E_WORK/stderr.log" >&2; fail "no window appeared"; }
    # The first frame is drawn once the window has its size.
    eventually has_size || fail "the window never got its size"
}
window_or_end() {
    win=$(windows | awk 'NR == 1 { print $1 }')
    [ -n "$win" ] || ended
}
has_size() { [ "$(window_size "$@")" != 0x0 ]; }

# position [ID]: "X Y" of the top-left corner of a window's own area (without what the
# compositor draws around it) on the output; the main window by default.
position() {
    node "${1:-$win}" | jq -r '"\(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y)"'
}

# window_size [ID]: "WIDTHxHEIGHT" of a window's own area.
window_size() {
    node "${1:-$win}" | jq -r '"\(.window_rect.width)x\(.window_rect.height)"'
}

# shot NAME: a screenshot of the whole output, as $E2E_WORK/NAME.png. The compositor draws the
# pointer into it: park_pointer first where that matters.
shot() {
    (as_user grim "$E2E_WORK/shots/$1.png")
    cp "$E2E_WORK/shots/$1.png" "$E2E_WORK/$1.png"
    if [ -n "${E2E_SHOTS:-}" ]; then
        mkdir -p "$E2E_SHOTS" && cp "$E2E_WORK/$1.png" "$E2E_SHOTS/"
    fi
}

# park_pointer: puts the pointer in the output's bottom-right corner, away from the window.
park_pointer() {
    input move 1279 1023
}

# shows_picture SHOT PICTURE X Y: whether the screenshot SHOT shows $E2E_PICTURES/PICTURE.bmp,
# pixel for pixel, with its top-left corner at X and, as the row of page buttons takes the height
# its font needs, 0 to 60 pixels below Y.
shows_picture() {
    local picture=$E2E_PICTURES/$2.bmp width height found
    read -r width height < <(identify -format '%w %h' "$picture")
    convert "$E2E_WORK/$1.png" -crop "${width}x$((height + 60))+$3+$4" +repage "$E2E_WORK/strip.png"
    found=$({ compare -metric AE -subimage-search "$E2E_WORK/strip.png" "$picture" null: 2>&1 ||
              true; } | awk '{ print $1 }')
    [ "$found" = 0 ]
}

# drag BUTTON X0 Y0 X1 Y1 [STEPS]: presses at (X0, Y0), moves in steps to (X1, Y1), releases.
drag() {
    local button=$1 x0=$2 y0=$3 x1=$4 y1=$5 steps=${6:-10} i
    input move "$x0" "$y0"
    input press "$button"
    for i in $(seq "$steps"); do
        input move $((x0 + (x1 - x0) * i / steps)) $((y0 + (y1 - y0) * i / steps))
        sleep 0.03
    done
    input release "$button"
}

# shows_page SHOT N: whether the screenshot SHOT shows puzzle page N, by its picture.
shows_page() {
    local left top picture
    read -r left top < <(position)
    picture=$(puzzle_picture "$2")
    [ -n "$picture" ] || fail "shows_page: the puzzle table has no page $2"
    # The page's picture, where the form puts it on the page, which lies where the form puts the
    # page control.
    shows_picture "$1" "$picture" \
        $((left + $(form_value PageControl1 Left) + $(form_value "TabSheet$2/TImage" Left))) \
        $((top + $(form_value PageControl1 Top) + $(form_value "TabSheet$2/TImage" Top)))
}

# crop SHOT GEOMETRY NAME: a part of a screenshot, as $E2E_WORK/NAME.png.
crop() {
    convert "$E2E_WORK/$1.png" -crop "$2" +repage "$E2E_WORK/$3.png"
}

# Under mutter, which tells no client where its windows are, the windows are found on the screen:
# a window is where a screenshot changed when it came. The main window is win=main, the next one
# the script waits for is found by appeared.
if [ "$E2E_COMPOSITOR" = mutter ]; then
    echo node >&"${INPUT[1]}"
    read -r -t 10 -u "${INPUT[0]}" screen_node || fail "no screen from the remote-desktop session"

    shot() {
        (as_user gst-launch-1.0 -q pipewiresrc path="$screen_node" num-buffers=1 ! videoconvert ! \
             video/x-raw,format=RGB ! \
             pngenc ! filesink location="$E2E_WORK/shots/$1.png") >"$E2E_WORK/shot.log" 2>&1 ||
            fail "no screenshot $1: $(cat "$E2E_WORK/shot.log")"
        cp "$E2E_WORK/shots/$1.png" "$E2E_WORK/$1.png"
        if [ -n "${E2E_SHOTS:-}" ]; then
            mkdir -p "$E2E_SHOTS" && cp "$E2E_WORK/$1.png" "$E2E_SHOTS/"
        fi
    }

    # changed A B: the bounding box, "WIDTH HEIGHT X Y", of what differs between two screenshots;
    # with largest_only set, of the largest connected part of it only (a window that came, without
    # the focus frames that moved meanwhile on the window below it).
    largest_only=
    changed() {
        local diff=("$E2E_WORK/$1.png" "$E2E_WORK/$2.png" -compose difference -composite
                    -threshold 1%)
        if [ -z "$largest_only" ]; then
            convert "${diff[@]}" -format '%@' info: 2>/dev/null | sed -E 's/[x+]/ /g'
            return
        fi
        convert "${diff[@]}" -define connected-components:verbose=true -connected-components 8 \
            null: 2>/dev/null |
            awk '$NF == "srgb(255,255,255)" && $4 > area { area = $4; box = $2 }
                 END { print box ? box : "0x0+1280+1024" }' | sed -E 's/[x+]/ /g'
    }

    # appeared BEFORE NAME [WIDTH HEIGHT]: takes screenshots NAME until something appeared since
    # BEFORE (of that size, if given) and stays as it is on the next one (mutter zooms a new window
    # in); sets found to "WIDTH HEIGHT X Y".
    appeared() {
        local before=$1 name=$2 size=${3:-} last=
        appeared_now() {
            shot "$name"
            found=$(changed "$before" "$name")
            case "$found" in 0\ 0*|1\ 1\ *) return 1 ;; esac
            [ -z "$size" ] || [ "${found% * *}" = "$size" ] || return 1
            [ "$found" = "$last" ] && return 0
            last=$found
            return 1
        }
        eventually appeared_now || fail "nothing ${size:+of $size }appeared on $name.png ($found)"
    }

    start_program() {
        [ -f "$E2E_WORK/desktop.png" ] || shot desktop
        as_user "$REBUS" 2>"$E2E_WORK/stderr.log" &
        pid=$!
        win=main
        appeared desktop started "898 698"
        read -r _ _ main_x main_y <<<"$found"
    }
    position() { echo "$main_x $main_y"; }
    window_size() { echo 898x698; }
fi

# Under KWin its scripting tells where the windows are and asks for what its window menu offers.
if [ "$E2E_COMPOSITOR" = kwin ]; then
    # kwin_script JAVASCRIPT: runs a script in KWin, with the program's windows (by their class) as
    # "windows"; prints what it prints.
    kwin_script() {
        # Named by the time, as callers may run it in a subshell.
        local tag
        tag=rebus-script-$(date +%s%N)
        local file=$E2E_WORK/shots/$tag.js
        cat >"$file" <<JS
var windows = workspace.clientList().filter(function (c) { return c.resourceClass == "rebus"; });
function say(text) { print("$tag: " + text); }
$1
print("$tag end");
JS
        chmod 644 "$file"
        (as_user gdbus call --session --dest org.kde.KWin --object-path /Scripting \
             --method org.kde.kwin.Scripting.loadScript "$file" "$tag") >/dev/null
        (as_user gdbus call --session --dest org.kde.KWin --object-path /Scripting \
             --method org.kde.kwin.Scripting.start) >/dev/null
        eventually grep -aq "js: $tag end" "$E2E_KWIN_LOG" || fail "KWin did not run the script"
        sed -n "s/^js: $tag: //p" "$E2E_KWIN_LOG"
    }

    # windows: "X Y WIDTH HEIGHT FULLSCREEN CAPTION" of each window of the program, its frame.
    windows() {
        kwin_script 'windows.forEach(function (c) { var g = c.frameGeometry;
            say(g.x + " " + g.y + " " + g.width + " " + g.height + " " + c.fullScreen + " " + c.caption); });'
    }

    start_program() {
        as_user "$REBUS" 2>"$E2E_WORK/stderr.log" &
        pid=$!
        win=main
        eventually main_shown || { cat "$E2E_WORK/stderr.log" >&2; tail -5 "$E2E_KWIN_LOG" >&2; windows >&2; fail "no window appeared"; }
    }
    main_shown() { windows | grep -q ' 898 698 false '; }
fi

# start_owner OWNER ARGS...: starts the clipboard owner of the tests (clipboard-owner.cpp) with
# ARGS, its output in $E2E_WORK/owner.out, and waits until it holds both selections; sets
# owner_pid.
start_owner() {
    local owner=$1
    shift
    if ! (as_user test -x "$owner"); then
        cp "$owner" "$E2E_WORK/bin/"
        owner=$E2E_WORK/bin/$(basename "$owner")
    fi
    (as_user "$owner" "$@") >"$E2E_WORK/owner.out" 2>"$E2E_WORK/owner.err" &
    owner_pid=$!
    trap 'kill "${pid:-}" "${input_pid:-}" "$owner_pid" 2>/dev/null || true' EXIT
    eventually grep -q ready "$E2E_WORK/owner.out" ||
        fail "the clipboard owner did not take the selections: $(cat "$E2E_WORK/owner.err")"
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }
wider_than() { [ "$(answer_width "$2")" -gt "$1" ]; }

# start_typing TEXT: starts the program and types TEXT into page 1's answer box, the pointer
# parked (the compositor draws it into the screenshots); sets left and top to the window's
# corner, width to the width of the text once it has settled, and typing to the milliseconds it
# took to show.
start_typing() {
    local started
    start_program
    wait_active
    read -r left top < <(position)
    input move $((left + 504)) $((top + 360))
    input click left
    park_pointer
    started=$(now_ms)
    input type "$1"
    eventually wider_than 0 typed || fail "the typed text does not show"
    typing=$(($(now_ms) - started))
    sleep 0.3
    width=$(answer_width typed)
}

# answer_width SHOT: the width of the text in page 1's answer box on a fresh screenshot SHOT.
answer_width() {
    local left top
    read -r left top < <(position)
    shot "$1"
    answer_text_box "$1" "289x60+$((left + 300))+$((top + 320))" | cut -dx -f1
}
