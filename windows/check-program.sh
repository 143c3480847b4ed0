#!/usr/bin/env bash
# check-program.sh EXE PICTURES_DIR PICTURE_COUNT [LINUX_PICTURES_DIR]
# Checks the Windows program file from outside: a 64-bit GUI program that imports only Windows'
# own DLLs, with the icon "MAINICON" (Russian, one 744-byte member), each picture the very BMP
# file that PICTURES_DIR holds (PICTURE_COUNT of them), a version resource and a manifest that asks for no visual styles.
# Where LINUX_PICTURES_DIR exists (the Linux build's), its files must be the same bytes too.
set -euo pipefail
exe=$1 pictures=$2 expected=$3 linux=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -q '^Magic.*020b' <<<"$headers" || fail "not a 64-bit (PE32+) program"
grep -q '^Subsystem.*00000002' <<<"$headers" || fail "not a GUI program"
# Windows' own DLLs, present on every Windows 10 and 11.
allowed='^(KERNEL32|USER32|GDI32|COMCTL32|msvcrt|ADVAPI32|SHELL32|ole32)\.dll$'
imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers")
echo "imports: $(echo $imports)"
while read -r dll; do
    [[ $dll =~ $allowed ]] || fail "imports $dll"
done <<<"$imports"

resources=$(wrestool -l "$exe")
echo "$resources"
grep -q "^--type=14 --name='MAINICON' --language=1049 " <<<"$resources" ||
    fail "no group icon MAINICON marked 1049"
[ "$(grep -c '^--type=3 ' <<<"$resources")" -eq 1 ] || fail "not exactly one icon member"
grep -q '^--type=3 .*size=744\]' <<<"$resources" || fail "the icon member is not 744 bytes"
grep -q '^--type=16 ' <<<"$resources" || fail "no version resource"
grep -q '^--type=24 --name=1 ' <<<"$resources" || fail "no manifest"

same() { # same FILE_FROM_EXE EXPECTED
    cmp -s "$1" "$2" || fail "$(basename "$2"): the program's copy differs from $2"
}
# The icon file as the program holds it: the group's directory (wrestool writes it as the file's
# 22-byte header, and some bytes after it that are no part of it) and the member itself.
wrestool -x --type=14 --name=MAINICON "$exe" | head -c 22 >"$work/MAINICON.ico"
wrestool -x --raw --type=3 --name=1 "$exe" >>"$work/MAINICON.ico"
same "$work/MAINICON.ico" "$pictures/MAINICON.ico"
count=0
for bmp in "$pictures"/*.bmp; do
    name=$(basename "$bmp" .bmp)
    wrestool -x --raw --type=10 --name="${name^^}" "$exe" >"$work/$name.bmp"
    same "$work/$name.bmp" "$bmp"
    count=$((count + 1))
done
[ "$count" -eq "$expected" ] || fail "$count pictures, not $expected"
if [ -n "$linux" ] && [ -d "$linux" ]; then
    same "$work/MAINICON.ico" "$linux/MAINICON.ico"
    for bmp in "$work"/*.bmp; do same "$bmp" "$linux/$(basename "$bmp")"; done
    echo "the icon and the $count pictures are the Linux build's, byte for byte"
else
    echo "no Linux build at ${linux:-(none given)}: compared with this build's drawings only"
fi

wrestool -x --raw --type=24 --name=1 "$exe" >"$work/manifest.xml"
grep -q 'Common-Controls' "$work/manifest.xml" && fail "the manifest asks for visual styles"
grep -q '<dpiAware[^>]*>true</dpiAware>' "$work/manifest.xml" || fail "the manifest is not aware of the density"
echo "ok"
