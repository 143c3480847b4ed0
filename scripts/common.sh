# Shared by run.sh and test.sh: install what is missing, then configure and build incrementally.
# Sourced, not run.

set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-"$ROOT/build"}

# What building and running the program needs.
BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-svg-dev qt6-qpa-plugins libxcb1-dev
    libx11-dev libxtst-dev libfontconfig-dev
    libgtest-dev libbenchmark-dev libxcb-damage0-dev libxcb-res0-dev
    fonts-urw-base35 fonts-dejavu-core
)
# What cross-building the Windows program needs beyond that (its pictures are drawn with the
# packages above), and what runs it and its tests: Wine, 64-bit only, and the resource lister.
WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest
    wine wine64 icoutils
)
WINDOWS_BUILD_DIR=${WINDOWS_BUILD_DIR:-"$ROOT/build-windows"}
# What the tests need beyond that: an X server, a window manager and the tools that drive them;
# a private D-Bus session with the accessibility bus, and a client of it; a headless Wayland
# compositor, Qt's Wayland platform and what our input client is built from.
TEST_PACKAGES=(
    xvfb xauth openbox xdotool x11-utils imagemagick
    sway grim jq qt6-wayland libwayland-dev libxkbcommon-dev
    desktop-file-utils appstream dpkg-dev fakeroot file lintian valgrind xclip
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi
)

# ensure_packages NAME... : installs the missing ones as root, or says what to run and stops.
ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq "${missing[@]}"
    else
        echo "Missing packages. Run this once, then try again:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
}

# build_tree [CMAKE_ARGS...] : configures $BUILD_DIR once and builds it.
build_tree() {
    if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
        cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja "$@"
    fi
    cmake --build "$BUILD_DIR"
}

# build_windows [CMAKE_ARGS...] : configures $WINDOWS_BUILD_DIR for Windows once and builds it.
build_windows() {
    if [ ! -f "$WINDOWS_BUILD_DIR/CMakeCache.txt" ]; then
        cmake -S "$ROOT" -B "$WINDOWS_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE="$ROOT/windows/mingw-w64-x86_64.cmake" "$@"
    fi
    cmake --build "$WINDOWS_BUILD_DIR"
}
