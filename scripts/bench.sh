#!/usr/bin/env bash
# Builds the project and prints its benchmark figures: start-up to the first complete frame of the
# quiz and of two peers (in a private Xvfb with openbox), then the micro-benchmarks.
#   scripts/bench.sh [--many-fonts] [--before PROGRAM] [--runs N] [--instructions]
#     --many-fonts      also time with a large font set added (about 2 000 faces: Debian's Noto,
#                       Noto CJK, Liberation and FreeFont packages). The packages are fetched
#                       with apt-get download and unpacked under build/bench-fonts, and only a
#                       private fontconfig file there names them: nothing is installed.
#     --before PROGRAM  time another build of the quiz alongside, e.g. one of an older revision
#     --runs N          runs of each program for each font set (default 21)
#     --instructions    also count the instructions of each program to its first frame under
#                       callgrind, and keep the profiles in build/bench-profiles
#   scripts/bench.sh --windows [--before PROGRAM] [--runs N]
#     --windows         instead, cross-builds the Windows program and times rebus.exe under Wine
#                       against a bare Win32 window and the peers built the same way (with
#                       --before, another build of rebus.exe alongside), and prints the median
#                       of the ratios of each round and the ratios group with group
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

many_fonts=
before=
runs=21
profiles=
windows=
while [ $# -gt 0 ]; do
    case $1 in
        --many-fonts) many_fonts=1 ;;
        --before) before=$(realpath "${2:?--before needs a program}"); shift ;;
        --runs) runs=${2:?--runs needs a number}; shift ;;
        --instructions) profiles=$BUILD_DIR/bench-profiles ;;
        --windows) windows=1 ;;
        *) echo "usage: $0 [--many-fonts] [--before PROGRAM] [--runs N] [--instructions] | --windows [--before PROGRAM] [--runs N]" >&2; exit 2 ;;
    esac
    shift
done

ensure_packages "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build_tree

if [ -n "$windows" ]; then
    ensure_packages "${WINDOWS_PACKAGES[@]}"
    build_windows
    WINE_RUN=$ROOT/windows/wine-run.sh WINE_GUI_PREFIX=$WINDOWS_BUILD_DIR/wine-gui \
        FIRSTFRAME=$BUILD_DIR/bench/firstframe BENCH_RUNS=$runs ALSO=${before:+before=$before} \
        "$ROOT/tests/e2e/with-xserver.sh" "$ROOT/windows/bench/startup.sh" "$WINDOWS_BUILD_DIR/rebus.exe"
    exit 0
fi

FONT_PACKAGES=(fonts-noto-core fonts-noto-extra fonts-noto-cjk fonts-liberation2 fonts-freefont-ttf)

# private_fonts DIR: unpacks the large font set into DIR (once) and prints its fontconfig file.
private_fonts() {
    local dir=$1 deb
    if [ ! -f "$dir/fonts.conf" ]; then
        echo "Fetching the large font set into $dir (about 150 MB to fetch, 470 MB unpacked; once)" >&2
        rm -rf "$dir"
        mkdir -p "$dir/debs" "$dir/root" "$dir/cache"
        (cd "$dir/debs" && apt-get download -q "${FONT_PACKAGES[@]}" >&2) || {
            echo "apt-get download failed; 'apt-get update', as root, may help" >&2
            exit 1
        }
        for deb in "$dir"/debs/*.deb; do
            dpkg-deb -x "$deb" "$dir/root"
        done
        rm -rf "$dir/debs"
        # The system's own configuration, the unpacked fonts on top, and a cache of their own.
        cat >"$dir/fonts.conf.new" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$dir/cache</cachedir>
  <include ignore_missing="no">/etc/fonts/fonts.conf</include>
  <dir>$dir/root/usr/share/fonts</dir>
</fontconfig>
EOF
        FONTCONFIG_FILE="$dir/fonts.conf.new" fc-cache "$dir/root/usr/share/fonts"
        mv "$dir/fonts.conf.new" "$dir/fonts.conf"
    fi
    echo "$dir/fonts.conf"
}

if [ -n "$many_fonts" ]; then
    BENCH_FONTS=$(private_fonts "$BUILD_DIR/bench-fonts")
    export BENCH_FONTS
fi
export BENCH_RUNS=$runs BENCH_BEFORE=$before BENCH_PROFILES=$profiles
"$ROOT/tests/e2e/with-xserver.sh" "$ROOT/bench/startup.sh" "$BUILD_DIR/rebus"
echo
"$BUILD_DIR/bench/bench_judge" --benchmark_min_time=0.2
for b in "$BUILD_DIR"/bench/bench_*; do
    [ "$b" = "$BUILD_DIR/bench/bench_judge" ] || "$b" --benchmark_min_time=0.2
done
