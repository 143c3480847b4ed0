#!/usr/bin/env bash
# The window and the result box under openbox: see desktop-checks.sh.
# with-xserver: WM=openbox
set -euo pipefail
. "$(dirname "$0")/desktop-checks.sh"
