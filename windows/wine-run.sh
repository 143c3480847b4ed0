#!/usr/bin/env bash
# wine-run.sh PREFIX [PROGRAM [ARGS...]]
# Runs a Windows program under Wine in the private prefix PREFIX, which is made first if it is not
# there yet (about 8 s, once; later runs share it). Without a program it only makes the prefix. Wine's own messages are silenced; the exit
# code is the program's.
set -euo pipefail
prefix=$1; shift
export WINEPREFIX=$prefix WINEDEBUG=-all
# Nothing here needs .NET or an HTML engine, which Wine would otherwise offer to download, nor
# the host's menu entries that Wine would make for a shortcut.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
mkdir -p "$(dirname "$prefix")"
(
    flock 9
    if [ ! -f "$prefix/.ready" ]; then
        rm -rf "$prefix"
        wine wineboot -i >/dev/null 2>&1
        wineserver -w
        touch "$prefix/.ready"
    fi
) 9>"$prefix.lock"
[ $# -eq 0 ] || exec wine "$@"
