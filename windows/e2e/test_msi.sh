#!/usr/bin/env bash
# The installer under Wine, in a prefix of its own made afresh: a package of a lower version,
# made here from the same description, installs silently; the release's package then replaces it
# (one entry in the installed programs, the new version); a lower one is then refused; the files
# are in Program Files\Rebus, the Start menu's shortcut leads to the program with the icon of seven
# sizes, the entry has name, version, publisher and icon; the installed program starts and ends
# with exit code 0; silent removal leaves none of it behind.
set -euo pipefail
[ -n "${E2E_TRACE:-}" ] && set -x
rm -rf "$WINE_GUI_PREFIX" "$WINE_GUI_PREFIX.lock"
. "$(dirname "$0")/wine-lib.sh"

drive=$WINE_GUI_PREFIX/drive_c
folder="$drive/Program Files/Rebus"
# winepath_of FILE: the file's name as Windows programs in the prefix see it.
winepath_of() { echo "Z:$(realpath "$1" | tr / '\\')"; }
# The package of a lower version, from the same files.
read -r -a wixl <<<"$WIXL_COMMAND"
(cd "$WIXL_DIR" && "${wixl[@]}" -D Version=0.9.0 -o "$E2E_WORK/rebus-0.9.0.msi" "$WXS") 2>"$E2E_WORK/wixl.log" ||
    { cat "$E2E_WORK/wixl.log" >&2; fail "wixl could not make the lower version"; }

# entries: the installed programs named Rebuses, one "KEY VERSION PUBLISHER" line each.
entries() {
    wine_run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r' |
        awk '/^HKEY/ { key = $0; name = version = publisher = "" }
             $1 == "DisplayName" { name = substr($0, index($0, "REG_SZ") + 10) }
             $1 == "DisplayVersion" { version = $3 }
             $1 == "Publisher" { publisher = substr($0, index($0, "REG_SZ") + 10) }
             /^$/ && name == "Rebuses" { print key, version, publisher; name = "" }
             END { if (name == "Rebuses") print key, version, publisher }'
}
# msi ARGS...: runs msiexec silently; sets code to its exit code.
msi() {
    code=0
    wine_run msiexec "$@" /qn >/dev/null 2>&1 || code=$?
}
shortcuts() {
    find "$drive/ProgramData/Microsoft/Windows/Start Menu" "$drive/users" -iname 'Rebuses.lnk' 2>/dev/null || true
}

msi /i "$(winepath_of "$E2E_WORK/rebus-0.9.0.msi")"
[ "$code" -eq 0 ] || fail "installing 0.9.0: msiexec exit code $code"
[ "$(entries | awk '{ print $2 }')" = 0.9.0 ] || fail "after 0.9.0 the entries are: $(entries)"

msi /i "$(winepath_of "$MSI")"
[ "$code" -eq 0 ] || fail "the upgrade: msiexec exit code $code"
list=$(entries)
[ "$(wc -l <<<"$list")" -eq 1 ] || fail "after the upgrade the entries are: $list"
read -r key version publisher <<<"$list"
[ "$version" = "$VERSION" ] && [ "$publisher" = "The rebus developers" ] ||
    fail "the entry is: $list"
product=${key##*\\}
echo "installed: $product $version, $publisher"

for file in rebus.exe README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    cmp -s "$folder/$file" "$RELEASE_DIR/$file" || fail "Program Files\\Rebus\\$file is not the release's"
done
[ "$(ls "$folder" | wc -l)" -eq 4 ] || fail "Program Files\\Rebus holds: $(ls "$folder")"

link=$(shortcuts)
[ "$(wc -l <<<"$link")" -eq 1 ] && [ -n "$link" ] || fail "shortcuts: ${link:-none}"
echo "shortcut: ${link#"$drive"/}"
# The shortcut's texts, in either width.
texts=$(strings "$link"; strings -el "$link")
grep -qx 'C:\\Program Files\\Rebus\\rebus.exe' <<<"$texts" || fail "the shortcut does not lead to the program"
icon="$drive/windows/Installer/$product/rebus.ico"
grep -q "Installer\\\\$product\\\\rebus.ico" <<<"$texts" || fail "the shortcut has not the package's icon"
sizes=$(icotool -l "$icon" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | tr '\n' ' ')
[ "$sizes" = "16 24 32 48 64 128 256 " ] || fail "the icon's sizes are: $sizes"
products=$(wine_run reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null | tr -d '\r')
grep -q "ProductIcon.*Installer\\\\$product\\\\rebus.ico" <<<"$products" || fail "the installed programs' entry has no icon"

# The installed program starts and ends as it should.
REBUS="C:\\Program Files\\Rebus\\rebus.exe"
start_rebus
expect main "0 0 898 698"
xdotool windowactivate --sync "$win" 2>/dev/null || true
expect foreground main
key alt+F4
wait_exit
[ "$status" -eq 0 ] || fail "the installed program ended with $status"

# A lower version does not replace a higher one.
msi /i "$(winepath_of "$E2E_WORK/rebus-0.9.0.msi")"
[ "$code" -ne 0 ] || fail "0.9.0 installed over $VERSION"
[ "$(entries | awk '{ print $2 }')" = "$VERSION" ] || fail "after the refused downgrade the entries are: $(entries)"

msi /x "$(winepath_of "$MSI")"
[ "$code" -eq 0 ] || fail "the removal: msiexec exit code $code"
[ -z "$(entries)" ] || fail "entries left: $(entries)"
[ ! -e "$folder" ] || fail "Program Files\\Rebus is left: $(ls "$folder")"
[ -z "$(shortcuts)" ] || fail "shortcuts left: $(shortcuts)"
[ ! -e "$drive/windows/Installer/$product" ] || fail "the package's icon is left"
! wine_run reg query 'HKLM\Software\rebus' >/dev/null 2>&1 || fail "HKLM\\Software\\rebus is left"
echo "0.9.0, then $VERSION over it, installed silently; the downgrade refused; the program ran; removed without a trace"
