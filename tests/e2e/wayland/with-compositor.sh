#!/usr/bin/env bash
# with-compositor.sh SCRIPT PROGRAM VIRTUAL_INPUT [ARGS...]
# Starts a private headless sway (one 1280 x 1024 output, every window floating at its own size,
# no Xwayland), runs SCRIPT with WAYLAND_DISPLAY and SWAYSOCK set, REBUS naming the program under
# test and VIRTUAL_INPUT our input client, and tears it all down afterwards.
# A script with the line "# with-compositor: COMPOSITOR=mutter" gets GNOME's compositor instead,
# headless with one 1280 x 1024 monitor, on a D-Bus session bus of its own with PipeWire beside
# it, which carry its input and its screen (see remote-desktop.py); "COMPOSITOR=kwin" gets KDE's,
# headless on a session bus of its own, which the script asks about its windows through KWin's
# scripting (no input devices).
#
# sway will not run as root. Run as root (as CI does), this makes a system user "rebus-test" once
# and runs the compositor, the input client and the program as that user; run as any other user,
# everything runs as that user.
#
# The compositor and its clients share memory through files in /dev/shm, which every user must be
# able to make there. A bare root or a minimal container may have a /dev without the tmpfs that
# /dev/shm usually is; run as root there, the whole session runs in a mount namespace of its own
# with a private tmpfs on /dev/shm, so that nothing outside the test changes.
set -euo pipefail
if [ "$(id -u)" -eq 0 ] && [ "$(stat -c %a /dev/shm 2>/dev/null)" != 1777 ]; then
    # In a chroot the root is often no mount point, and its propagation cannot be changed: only
    # the mount that holds /dev/shm is made private, in the new namespace, so that the tmpfs
    # mounted on it shows in no other.
    exec unshare --mount --propagation unchanged -- sh -c '
        holder=$(findmnt -n -f -o TARGET -T /dev/shm) && [ -d /dev/shm ] &&
            mount --make-private "$holder" &&
            mount -t tmpfs -o nosuid,nodev,mode=1777 rebus-test-shm /dev/shm ||
            { echo "cannot make a private /dev/shm for the compositor" >&2; exit 1; }
        exec "$0" "$@"' "${BASH_SOURCE[0]}" "$@"
fi
script=$1
export REBUS=$2 VIRTUAL_INPUT=$3
shift 3
export E2E_COMPOSITOR
E2E_COMPOSITOR=$(sed -n 's/^# with-compositor: COMPOSITOR=\([a-z]*\)$/\1/p' "$script")
E2E_COMPOSITOR=${E2E_COMPOSITOR:-sway}
# For eventually.
. "$(dirname "${BASH_SOURCE[0]}")/../window-lib.sh"

work=$(mktemp -d)
chmod 755 "$work"
cleanup() {
    [ -n "${sway_pid:-}" ] && kill "$sway_pid" 2>/dev/null || true
    # The compositor first, while the bus and PipeWire it talks to are still there; one that does
    # not end within a few seconds (mutter may hang on its way out) is killed.
    local other
    for other in $(echo ${session_pids:-} | tr ' ' '\n' | tac); do
        kill "$other" 2>/dev/null || continue
        timeout 5 tail --pid="$other" -f /dev/null || kill -KILL "$other" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

export E2E_USER=
if [ "$(id -u)" -eq 0 ]; then
    E2E_USER=rebus-test
    # Tests run in parallel: one of them makes the user, the others wait for it.
    flock "${TMPDIR:-/tmp}/rebus-test-user.lock" sh -c \
        "id -u $E2E_USER >/dev/null 2>&1 || useradd --system --no-create-home \
             --home-dir /nonexistent --shell /usr/sbin/nologin $E2E_USER"
fi
# as_user COMMAND...: becomes COMMAND, run as that user with this environment. It replaces the
# shell that runs it, so that $! of "as_user ... &" is the command's own process: call it in the
# background or in a subshell. The scripts use it too.
as_user() {
    if [ -n "$E2E_USER" ]; then
        exec setpriv --reuid="$E2E_USER" --regid="$E2E_USER" --clear-groups -- "$@"
    fi
    exec "$@"
}
export -f as_user

# The user needs to reach the programs; a build tree under a private folder is copied out.
mkdir "$work/bin"
for var in REBUS VIRTUAL_INPUT; do
    if ! (as_user test -x "${!var}"); then
        cp "${!var}" "$work/bin/"
        printf -v "$var" '%s' "$work/bin/$(basename "${!var}")"
    fi
done
# So does a sanitizer's suppression file.
supp=$(sed -En 's/^(.*:)?suppressions=([^:]*).*/\2/p' <<<"${LSAN_OPTIONS:-}")
if [ -n "$supp" ] && ! (as_user test -r "$supp"); then
    cp "$supp" "$work/bin/lsan.supp"
    LSAN_OPTIONS=${LSAN_OPTIONS//$supp/$work/bin/lsan.supp}
fi

export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home XDG_CONFIG_HOME=$work/home/.config \
    XDG_CACHE_HOME=$work/home/.cache
# Fonts are matched for Russian whatever the caller's locale, as under X (see with-xserver.sh).
export FC_LANG=ru
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$HOME" "$work/shots"
[ -n "$E2E_USER" ] && chown "$E2E_USER" "$XDG_RUNTIME_DIR" "$HOME" "$work/shots"

# start_session_bus: a private session bus for the compositor and the program, as a desktop
# session has; its process starts session_pids.
start_session_bus() {
    unset DISPLAY WAYLAND_DISPLAY SWAYSOCK
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
    (as_user dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS") \
        >"$work/bus.log" 2>&1 &
    session_pids=$!
    eventually test -S "$XDG_RUNTIME_DIR/bus" || { cat "$work/bus.log" >&2; exit 1; }
}

if [ "$E2E_COMPOSITOR" = mutter ]; then
    start_session_bus
    (as_user pipewire) >"$work/pipewire.log" 2>&1 &
    session_pids="$session_pids $!"
    eventually test -S "$XDG_RUNTIME_DIR/pipewire-0" || { cat "$work/pipewire.log" >&2; exit 1; }
    (as_user wireplumber) >"$work/wireplumber.log" 2>&1 &
    session_pids="$session_pids $!"
    (as_user mutter --headless --wayland --no-x11 --virtual-monitor 1280x1024) \
        >"$work/mutter.log" 2>&1 &
    session_pids="$session_pids $!"
    mutter_up() {
        test -S "$XDG_RUNTIME_DIR/wayland-0" &&
            (as_user gdbus introspect --session --dest org.gnome.Mutter.RemoteDesktop \
                 --object-path /org/gnome/Mutter/RemoteDesktop) >/dev/null 2>&1
    }
    eventually mutter_up || { echo "mutter did not start:" >&2; cat "$work/mutter.log" >&2; exit 1; }
    export WAYLAND_DISPLAY=wayland-0
elif [ "$E2E_COMPOSITOR" = kwin ]; then
    start_session_bus
    # The installed program carries a file capability that a container may refuse to grant; a
    # plain copy of it runs anywhere.
    cp "$(command -v kwin_wayland)" "$work/bin/kwin_wayland"
    (as_user "$work/bin/kwin_wayland" --virtual --width 1280 --height 1024 --socket wayland-0 \
         --no-lockscreen) >"$work/kwin.log" 2>&1 &
    session_pids="$session_pids $!"
    kwin_up() {
        test -S "$XDG_RUNTIME_DIR/wayland-0" &&
            (as_user gdbus introspect --session --dest org.kde.KWin --object-path /Scripting) \
                >/dev/null 2>&1
    }
    eventually kwin_up || { echo "kwin_wayland did not start:" >&2; cat "$work/kwin.log" >&2; exit 1; }
    export WAYLAND_DISPLAY=wayland-0 E2E_KWIN_LOG=$work/kwin.log
else
# Click to focus, as the common desktops do; no pointer warps; no key bindings at all.
cat >"$work/sway.conf" <<'EOF'
output HEADLESS-1 resolution 1280x1024 position 0 0
xwayland disable
focus_follows_mouse no
mouse_warping none
for_window [app_id=".*"] floating enable
EOF

unset DISPLAY WAYLAND_DISPLAY SWAYSOCK
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    as_user sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
sway_pid=$!
# up_or_ended: whether sway answers on its socket (then SWAYSOCK and WAYLAND_DISPLAY are set), or
# has ended.
up_or_ended() {
    kill -0 "$sway_pid" 2>/dev/null || return 0
    local socket display
    socket=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'sway-ipc.*.sock' -print -quit)
    display=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'wayland-[0-9]*' ! -name '*.lock' \
        -printf '%f\n' -quit)
    [ -n "$socket" ] && [ -n "$display" ] &&
        SWAYSOCK=$socket swaymsg -t get_version >/dev/null 2>&1 || return 1
    export SWAYSOCK=$socket WAYLAND_DISPLAY=$display
}
eventually up_or_ended || true
[ -n "${WAYLAND_DISPLAY:-}" ] || { echo "sway did not start:" >&2; cat "$work/sway.log" >&2; exit 1; }

fi

export QT_QPA_PLATFORM=wayland E2E_WORK=$work
bash "$script" "$@"
