#!/usr/bin/env bash
# The Debian package built from this build tree: lintian finds nothing in it; built twice it is
# the same byte for byte; unpacked into a scratch root it holds the program, hardened as Debian
# builds its packages, its launcher entry, its icons, its AppStream data, its manual pages and its
# licence; it depends on what the program needs at run time; the program it holds opens a window
# whose class is the launcher entry's; and installed with apt into a bare Debian, it starts there.
set -euo pipefail
. "$(dirname "$0")/window-lib.sh"

build=$(dirname "$REBUS")
out=$E2E_WORK/package
root=$E2E_WORK/root

# Without dpkg-shlibdeps, or without file, no package is made, and one line says what to install.
mkdir -p "$E2E_WORK/tools"
ln -s "$(command -v git)" "$(command -v date)" "$E2E_WORK/tools/"
for missing in "dpkg-shlibdeps and file" dpkg-shlibdeps file; do
    rm -f "$E2E_WORK/tools/file" "$E2E_WORK/tools/dpkg-shlibdeps"
    for tool in file dpkg-shlibdeps; do
        [[ $missing == *"$tool"* ]] || ln -s "$(command -v "$tool")" "$E2E_WORK/tools/"
    done
    PATH=$E2E_WORK/tools "$(command -v cpack)" --config "$build/CPackConfig.cmake" -G DEB \
        -B "$E2E_WORK/no-tools" >"$E2E_WORK/no-tools.log" 2>&1 &&
        fail "a package was made without $missing"
    [ "$(grep -c "rebus: the Debian package needs $missing: run 'apt-get install dpkg-dev file' as root" \
          "$E2E_WORK/no-tools.log")" = 1 ] || fail "without $missing, cpack says: $(cat "$E2E_WORK/no-tools.log")"
    ! ls "$E2E_WORK"/no-tools/*.deb >/dev/null 2>&1 || fail "a package was left without $missing"
done
echo "without dpkg-shlibdeps or file: $(grep 'rebus:' "$E2E_WORK/no-tools.log")"

# A package of its own, in the scratch folder, so that the build tree's own package is untouched.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$E2E_WORK/cpack.log" 2>&1 ||
    { cat "$E2E_WORK/cpack.log" >&2; fail "cpack could not build the package"; }
deb=$(find "$out" -maxdepth 1 -name 'rebus_*.deb')
[ -n "$deb" ] && [ "$(printf '%s\n' "$deb" | wc -l)" -eq 1 ] || fail "expected one rebus_*.deb, found: $deb"
dpkg-deb -x "$deb" "$root"
# Twice from the same tree, a moment apart: the same bytes.
sleep 1
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out/again" >"$E2E_WORK/cpack-again.log" 2>&1 ||
    { cat "$E2E_WORK/cpack-again.log" >&2; fail "cpack could not build the package again"; }
cmp "$deb" "$out/again/$(basename "$deb")" ||
    fail "two packages from one tree differ: $(sha256sum "$deb" "$out/again/$(basename "$deb")")"
echo "reproducible: $(sha256sum "$deb" | cut -d' ' -f1)"
# A sanitizer build is a build for the tests, not one that is shipped: it is neither hardened as
# Debian's packages are nor installed anywhere.
sanitized=
if ldd "$REBUS" | grep libasan >/dev/null; then sanitized=yes; fi

# Lintian, Debian's own package checker, has nothing to say about it, at any level.
lintian --display-info --pedantic --fail-on none "$deb" >"$E2E_WORK/lintian.txt" 2>"$E2E_WORK/lintian.log" ||
    { cat "$E2E_WORK/lintian.log" >&2; fail "lintian could not check the package"; }
[ ! -s "$E2E_WORK/lintian.txt" ] || fail "lintian reports:
$(cat "$E2E_WORK/lintian.txt")"

# The files: exactly these.
expected="usr/bin/rebus
usr/share/applications/rebus.desktop
usr/share/doc/rebus/changelog.gz
usr/share/doc/rebus/copyright
usr/share/icons/hicolor/128x128/apps/rebus.png
usr/share/icons/hicolor/16x16/apps/rebus.png
usr/share/icons/hicolor/22x22/apps/rebus.png
usr/share/icons/hicolor/24x24/apps/rebus.png
usr/share/icons/hicolor/256x256/apps/rebus.png
usr/share/icons/hicolor/32x32/apps/rebus.png
usr/share/icons/hicolor/48x48/apps/rebus.png
usr/share/icons/hicolor/64x64/apps/rebus.png
usr/share/icons/hicolor/scalable/apps/rebus.svg
usr/share/lintian/overrides/rebus
usr/share/man/man1/rebus.1.gz
usr/share/man/ru/man1/rebus.1.gz
usr/share/metainfo/rebus.metainfo.xml"
actual=$(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort)
[ "$actual" = "$expected" ] || fail "file list differs:
$(diff <(echo "$expected") <(echo "$actual") || true)"

[ -x "$root/usr/bin/rebus" ] || fail "the program is not executable"
file -b "$root/usr/bin/rebus" | grep -q '^ELF 64-bit' || fail "the program is not an ELF executable"
# Built as Debian builds its packages: position independent, its stack protected, its relocations
# read-only and bound at start. (Fortified calls show only where a buffer's size is known but not
# proven, and the program has none: its few calls are as well off unchecked.)
if [ -z "$sanitized" ]; then
    hardening-check --nofortify --nocfprotection "$root/usr/bin/rebus" \
        >"$E2E_WORK/hardening.txt" || fail "not hardened: $(cat "$E2E_WORK/hardening.txt")"
fi
for size in 16 22 24 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/rebus.png
    file -b "$png" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
        fail "icon ${size}x${size} is $(file -b "$png")"
done
# The 32 x 32 theme icon is the program's own icon, pixel for pixel, transparency included.
ico=$build/assets/pictures/MAINICON.ico
[ -f "$ico" ] || fail "the program's icon $ico is missing from the build tree"
differing=$(compare -metric AE "$ico" "$root/usr/share/icons/hicolor/32x32/apps/rebus.png" null: 2>&1 ||
            true)
[ "$differing" = 0 ] || fail "the 32x32 theme icon differs from the program's icon: $differing"

desktop=$root/usr/share/applications/rebus.desktop
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
entry() { LC_ALL=C.UTF-8 sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = rebus ] || fail "Exec is '$(entry Exec)'"
[ "$(entry Icon)" = rebus ] || fail "Icon is '$(entry Icon)'"
# English texts for every language, Russian ones for Russian menus.
for key in Name GenericName Comment Keywords; do
    LC_ALL=C.UTF-8 grep -qP "^$key=[\x20-\x7e]+$" "$desktop" || fail "$key is not in English: '$(entry "$key")'"
    [ -n "$(entry "$key\[ru\]")" ] || fail "no $key[ru]"
done
[ "$(entry 'Name\[ru\]')" = Ребусы ] || fail "Russian menus show '$(entry 'Name\[ru\]')'"
# The scalable icon is the drawing the other sizes are rendered from.
cmp -s "$(dirname "$0")/../../assets/icon/icon.svg" "$root/usr/share/icons/hicolor/scalable/apps/rebus.svg" ||
    fail "the scalable icon is not the icon's drawing"
grep -q '<launchable type="desktop-id">rebus.desktop</launchable>' \
    "$root/usr/share/metainfo/rebus.metainfo.xml" || fail "the metainfo does not name rebus.desktop"

# Depends: the Qt 6 widget libraries, the X11 platform plugin, wayland-client and the fonts, by
# package name; and the very Qt version the program was built with, whose private interface it
# uses.
depends=$(dpkg-deb -f "$deb" Depends)
names=" $(echo "$depends" | sed -e 's/([^)]*)//g' -e 's/[,|]/ /g' | tr -s ' ') "
for pkg in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libwayland-client0 \
           fonts-urw-base35 fonts-dejavu-core; do
    [[ $names == *" $pkg "* ]] || fail "Depends lacks $pkg: $depends"
done
abi=$(dpkg-query -W -f='${Provides}' libqt6core6 | grep -o 'qt6-base-abi (= [^)]*)')
[[ $depends == *"$abi"* ]] || fail "Depends lacks «$abi»: $depends"
# Recommends: the Wayland platform plugin, for a native window in a Wayland session, and Qt's
# translations, for the answer box's menu in the user's language.
recommends=$(dpkg-deb -f "$deb" Recommends)
[ "$recommends" = "qt6-wayland, qt6-translations-l10n" ] || fail "Recommends is '$recommends'"

# The unpacked program runs against the system's libraries and opens its window.
REBUS=$root/usr/bin/rebus start_program
trap 'kill "$pid" 2>/dev/null || true' EXIT
[ "$(readlink "/proc/$pid/exe")" = "$root/usr/bin/rebus" ] ||
    fail "not the unpacked program: $(readlink "/proc/$pid/exe")"

# Every window of the program carries the class the launcher entry names.
wm_class=$(entry StartupWMClass)
for w in $(xdotool search --onlyvisible --pid "$pid"); do
    got=$(xprop -id "$w" WM_CLASS)
    [ "$got" = "WM_CLASS(STRING) = \"rebus\", \"$wm_class\"" ] ||
        fail "window $w has $got, the launcher entry names '$wm_class'"
done

# It closes like any other window and ends cleanly.
timeout "$E2E_PATIENCE" xdotool windowactivate --sync "$win" key --clearmodifiers alt+F4 ||
    fail "could not activate the window to close it"
wait_exit
trap - EXIT
[ "$status" -eq 0 ] || fail "the program ended with code $status"

# Installed with apt into a bare Debian 12, with nothing but what the package depends on, the
# program starts there (on this test's X server) and ends cleanly. The bare root is made once,
# into the build tree, by debootstrap (about a minute); each run installs into a layer over it
# (about a minute more, the packages fetched kept beside it).
if [ -n "$sanitized" ]; then
    echo "clean root: not for a sanitizer build"
elif [ "$(id -u)" -ne 0 ]; then
    echo "clean root: left out, it needs root"
elif ! unshare --mount --propagation private true 2>/dev/null; then
    # Inside a chroot, where / is no mount point, no private mount namespace can be had.
    echo "clean root: left out, no private mount namespace here (inside a chroot?)"
else
    started=$SECONDS
    REBUS=/usr/bin/rebus E2E_PATIENCE=600 TMPDIR=$E2E_WORK \
        start_program "$(dirname "$0")/clean-root.sh" "$build/clean-root" "$deb"
    trap 'kill "$pid" 2>/dev/null || true' EXIT
    timeout "$E2E_PATIENCE" xdotool windowactivate --sync "$win" key --clearmodifiers alt+F4 ||
        fail "could not activate the window in the clean root to close it"
    wait_exit
    trap - EXIT
    [ "$status" -eq 0 ] || fail "in the clean root the program ended with code $status: $(cat "$E2E_WORK/stderr.log")"
    echo "clean root: installed with apt and started in $((SECONDS - started)) s"
fi
echo "package ok: $(basename "$deb")"
