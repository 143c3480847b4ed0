# Shared by run.sh and test.sh: install what is missing, then configure and build incrementally.
# Sourced, not run.

set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-"$ROOT/build"}

# What building and running the program needs: the compiler and its tools, Qt (the SVG module
# draws the pictures at build time; its private part hands out its Wayland objects), xcb,
# wayland-client and fontconfig, and the fonts it draws with.
PROGRAM_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-qpa-plugins libxcb1-dev libwayland-dev
    libfontconfig-dev
    fonts-urw-base35 fonts-dejavu-core
)
# What cross-building the Windows program needs beyond that (its pictures are drawn with the
# packages above), and what runs it and its tests: Wine, 64-bit only, and the resource lister.
WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest
    wine wine64 icoutils wixl
)
WINDOWS_BUILD_DIR=${WINDOWS_BUILD_DIR:-"$ROOT/build-windows"}
# What the tests and the benchmarks need beyond that: the libraries they are built with; an X
# server, a window manager and the tools that drive them; a private D-Bus session with the
# accessibility bus, and a client of it; a headless Wayland compositor, Qt's Wayland platform and
# what our input client is built from; the window managers of the common desktops (GNOME's
# mutter, KDE's KWin with its usual frame, Xfce's xfwm4) and a tool that asks them for full
# screen; what drives and watches headless mutter on Wayland (PipeWire, GStreamer's reader of
# it, Python's D-Bus binding), and KDE's Wayland compositor; and what makes the bare Debian that
# the package test installs the package in.
TEST_PACKAGES=(
    libgtest-dev libbenchmark-dev libxcb-damage0-dev libxcb-res0-dev libx11-dev libxtst-dev
    xvfb xauth openbox tint2 xdotool x11-utils imagemagick
    sway grim jq qt6-wayland libxkbcommon-dev
    desktop-file-utils appstream dpkg-dev fakeroot file lintian valgrind xclip
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    mutter xfwm4 wmctrl
    pipewire wireplumber gstreamer1.0-pipewire gstreamer1.0-tools gstreamer1.0-plugins-good
    python3-gi gir1.2-glib-2.0 libglib2.0-bin
    debootstrap
)
# KDE's window managers, without what they recommend: that is the whole Plasma desktop, whose
# two thousand font faces would change which face stands in for the system font.
KDE_TEST_PACKAGES=(kwin-x11 kwin-style-breeze kwin-wayland)
# The package test's hardening-check, without the 80 packages devscripts recommends for its other
# tools.
BARE_TEST_PACKAGES=(devscripts)

# ensure_packages [--no-install-recommends] NAME... : installs the missing ones as root, or says
# what to run and stops.
ensure_packages() {
    local missing=() pkg options=()
    if [ "${1:-}" = --no-install-recommends ]; then
        options=("$1")
        shift
    fi
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq "${options[@]}" "${missing[@]}"
    else
        # A bare Debian has no sudo: there the line is for a root shell.
        if command -v sudo >/dev/null; then
            echo "Missing packages. Run this once, then try again:" >&2
            echo "  sudo apt-get install -y ${options[*]} ${missing[*]}" >&2
        else
            echo "Missing packages. Run this once as root (su -), then try again:" >&2
            echo "  apt-get install -y ${options[*]} ${missing[*]}" >&2
        fi
        exit 1
    fi
}

# configure_tree [-DNAME=VALUE...]: configures $BUILD_DIR the first time, and again whenever one
# of the settings given differs from the one in its cache.
configure_tree() {
    local cache="$BUILD_DIR/CMakeCache.txt" setting name
    if [ -f "$cache" ]; then
        for setting in "$@"; do
            name=${setting#-D}
            name=${name%%=*}
            grep -qx "$name:[A-Z]*=${setting#*=}" "$cache" || {
                cmake -S "$ROOT" -B "$BUILD_DIR" "$@"
                return
            }
        done
        return 0
    fi
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja "$@"
}

# build_tree [-DNAME=VALUE...]: configures $BUILD_DIR with the tests and the benchmarks, and
# builds it all.
build_tree() {
    configure_tree -DBUILD_TESTING=ON "$@"
    cmake --build "$BUILD_DIR"
}

# build_windows [CMAKE_ARGS...] : configures $WINDOWS_BUILD_DIR for Windows once and builds it.
build_windows() {
    if [ ! -f "$WINDOWS_BUILD_DIR/CMakeCache.txt" ]; then
        cmake -S "$ROOT" -B "$WINDOWS_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE="$ROOT/windows/mingw-w64-x86_64.cmake" \
            -DREBUS_LINUX_BUILD_DIR="$BUILD_DIR" "$@"
    fi
    cmake --build "$WINDOWS_BUILD_DIR"
}

# build_program: builds the program alone; a tree configured the first time here leaves out the
# tests and the benchmarks and needs none of their libraries.
build_program() {
    [ -f "$BUILD_DIR/CMakeCache.txt" ] ||
        cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DBUILD_TESTING=OFF
    cmake --build "$BUILD_DIR" --target rebus
}
