#!/usr/bin/env bash
# check-release.sh BUILD_DIR NAME CHECK_PROGRAM PICTURES_DIR PICTURE_COUNT
# Checks the release files in BUILD_DIR from outside: NAME-windows-x64.zip holds the one folder
# NAME/ with the program, stripped of its debug sections and symbols but otherwise the program
# file that CHECK_PROGRAM checks, the read-me (UTF-8 with a byte-order mark, CRLF), the licence
# and the third-party notices; SHA256SUMS gives the zip's and the installer's checksums.
set -euo pipefail
dir=$1 name=$2 check_program=$3 pictures=$4 picture_count=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
zip=$name-windows-x64.zip msi=$name-windows-x64.msi

cd "$dir"
[ -f "$msi" ] || fail "no $msi"
listed=$(python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' "$zip" | sort)
expected=$(printf '%s\n' "$name/LICENSE.txt" "$name/README.txt" "$name/THIRD-PARTY-NOTICES.txt" "$name/rebus.exe" | sort)
[ "$listed" = "$expected" ] || fail "the zip holds: $(echo $listed)"
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" "$work"

exe=$work/$name/rebus.exe
sections=$(x86_64-w64-mingw32-objdump -h "$exe")
! grep -q '\.debug' <<<"$sections" || fail "the program keeps debug sections"
[ -z "$(x86_64-w64-mingw32-nm "$exe" 2>/dev/null)" ] || fail "the program keeps its symbols"
"$check_program" "$exe" "$pictures" "$picture_count" >/dev/null || fail "the stripped program fails check-program.sh"
echo "rebus.exe: $(stat -c %s "$exe") bytes stripped, $(stat -c %s rebus.exe) as built"

readme=$work/$name/README.txt
[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "README.txt has no byte-order mark"
iconv -f UTF-8 -t UTF-8 "$readme" >/dev/null || fail "README.txt is not UTF-8"
for text in "$readme" "$work/$name/LICENSE.txt" "$work/$name/THIRD-PARTY-NOTICES.txt"; do
    lines=$(wc -l <"$text")
    [ "$lines" -gt 0 ] && [ "$(grep -c $'\r$' "$text")" -eq "$lines" ] ||
        fail "$(basename "$text") has lines without CRLF"
done
# The read-me gives no puzzle's answer away.
for answer in таблица копирование исполнитель монитор информация дисковод; do
    ! grep -qi "$answer" "$readme" || fail "README.txt names the answer «$answer»"
done
grep -q 'winpthreads' "$work/$name/THIRD-PARTY-NOTICES.txt" || fail "the notices leave out winpthreads"

[ "$(awk '{ print $2 }' SHA256SUMS | sort | tr '\n' ' ')" = "$msi $zip " ] ||
    fail "SHA256SUMS lists: $(awk '{ print $2 }' SHA256SUMS | tr '\n' ' ')"
sha256sum --quiet -c SHA256SUMS || fail "SHA256SUMS does not match"
echo "ok"
